#include "core/files/RecordFile.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>

// Every payload a String can hold fits the signed 16-bit length field.
static_assert(RecordFile::kMaxPayload <= INT16_MAX);

RecordFile::RecordFile(const String& path) : DiskFile(path) {}

void RecordFile::OnIoError() {
    DiskFile::OnIoError();
    ClearRecord();
}

int RecordFile::Open(int mode, int text) {
    m_writeLevel = 0;
    m_scramble = false;
    m_lastLevel = 0;
    ClearRecord();
    return DiskFile::Open(mode, text);
}

void RecordFile::ClearRecord() {
    m_header.Clear();
    m_payload.Clear();
}

// ---- reading -----------------------------------------------------------------------------

// The payload bytes pass through the record's own buffer, where they are unscrambled and cleaned
// before they are copied once into the payload text.
int RecordFile::ReadOneRecord() {
    ClearRecord();
    if (!ReadBytes(m_header.Bytes(), RecordHeader::kSize)) return 0;
    const int lastLevel = std::exchange(m_lastLevel, m_header.Level());
    const int length = m_header.Length();
    if (length > kMaxPayload || (m_fileVersion != 0 && m_header.Level() > lastLevel + 1)) {
        Fail(kErrorDamaged);
        return 0;
    }
    if (length <= 0) return 1;
    char* bytes = PayloadBuffer();
    if (!bytes || !ReadBytes(bytes, static_cast<unsigned>(length))) return 0;
    if (m_scramble) Invert(bytes, static_cast<unsigned>(length));
    const unsigned kept = DropZeroBytes(bytes, static_cast<unsigned>(length));
    m_payload.Assign(bytes, kept);
    if (m_payload.Length() == kept) return 1;
    Fail(ENOMEM);
    return 0;
}

int RecordFile::ReadRecord() {
    for (;;) {
        if (!ReadOneRecord()) return 0;
        if (Code() == kScrambleOnCode) {
            m_scramble = true;
        } else if (Code() == kScrambleOffCode) {
            m_scramble = false;
        } else {
            break;
        }
    }
    ConvertPayload();
    return 1;
}

char* RecordFile::PayloadBuffer() {
    if (!m_buffer) m_buffer.reset(new (std::nothrow) char[kMaxPayload]);
    if (!m_buffer) Fail(ENOMEM);
    return m_buffer.get();
}

void RecordFile::Invert(char* bytes, unsigned length) {
    for (unsigned i = 0; i < length; ++i)
        bytes[i] = static_cast<char>(~bytes[i]);
}

// A zero byte has no place in a tagged text; one in a payload comes from a damaged file and would
// cut the field's text wherever it is used. Returns the length that remains.
unsigned RecordFile::DropZeroBytes(char* bytes, unsigned length) {
    if (!std::memchr(bytes, 0, length)) return length;
    unsigned kept = 0;
    for (unsigned i = 0; i < length; ++i)
        if (bytes[i] != 0) bytes[kept++] = bytes[i];
    return kept;
}

void RecordFile::ConvertPayload() {
    if (m_payload.isEmpty() || !m_convert) return;
    // A kind that has no translation leaves the payload as it was.
    (void)m_payload.TranslateCodePage(m_fileKind, m_fileCodePage);
}

// ---- writing -----------------------------------------------------------------------------

int RecordFile::WriteHeader(int code, int length) {
    RecordHeader header;
    header.Set(code, m_writeLevel, length);
    return WriteBytes(header.Bytes(), RecordHeader::kSize);
}

int RecordFile::BeginObject(int code) {
    return WriteHeader(code, 0);
}

int RecordFile::WriteRecord(const TaggedText& payload, int code) {
    const unsigned length = payload.Length();
    const char* bytes = payload.Text();
    if (m_scramble && length > 0) {
        char* scrambled = PayloadBuffer();
        if (!scrambled) return 0;
        std::memcpy(scrambled, bytes, length);
        Invert(scrambled, length);
        bytes = scrambled;
    }
    return WriteHeader(code, static_cast<int>(length)) && WriteBytes(bytes, length);
}

int RecordFile::WriteMarker(int code) {
    if (!WriteHeader(code, 0)) return 0;
    if (code == kScrambleOnCode) m_scramble = true;
    if (code == kScrambleOffCode) m_scramble = false;
    return 1;
}
