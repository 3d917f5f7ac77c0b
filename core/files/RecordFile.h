#pragma once
// The record file: the one binary format in which every worksheet and the settings file are
// stored.
//
// A file is a flat sequence of records, with no file header, count or checksum. A record is a
// 6-byte RecordHeader {code, level, length} followed by length payload bytes, a TaggedText whose
// tags are field numbers; a record without payload is the header alone.
//
// Groups: an object writes a header record {its code, level L, no payload}, then its own records
// at L + 1; an object inside it starts its own group at L + 1. No record closes a group: it ends
// where a record of a lower level follows (PersistentObject.h has the loading rule).
//
// Scrambling: the markers 900 (on) and 901 (off) are bare headers at the current level. While it
// is on, every payload byte is stored as its bitwise complement; headers never are. The reader
// honours the markers wherever they stand and never hands them to its caller.
//
// A payload holds at most 31999 bytes (the String limit), so its length always fits the signed
// 16-bit field. A length beyond that, a record cut short by the end of the file, or, in a file
// with a format version, a level more than one below the record before it (its savers open one
// level at a time) ends the reading with 0 and an empty current record: the framing is never
// guessed at.
#include "core/files/DiskFile.h"
#include "core/files/RecordHeader.h"
#include "core/text/TaggedText.h"

#include <memory>

class RecordFile : public DiskFile {
public:
    static constexpr int kScrambleOnCode = 900;
    static constexpr int kScrambleOffCode = 901;
    static constexpr int kEndCode = 9999;
    // The header object that opens the worksheet and settings files, and its record, which stands
    // at the object's own level 0.
    static constexpr int kFileHeaderCode = 1114;
    static constexpr int kFileHeaderRecord = 1;
    static constexpr int kMaxPayload = static_cast<int>(String::kLimit) - 1;

    explicit RecordFile(const String& path);

    // DiskFile's hook, then the current record becomes empty (code 0, level 0, no payload).
    void OnIoError() override;
    // Starts a pass: write level 0, scrambling off, no current record; then DiskFile::Open.
    // Readers open with ReadMode, writers with CreateUpdateMode, both binary.
    [[nodiscard]] int Open(int mode, int text) override;

    // ---- reading ----
    // Reads the next record that is not a marker, unscrambles and converts its payload and drops
    // any zero byte from it. 1 with a current record; 0 at the end of the file or on an error
    // (ErrorCode tells which).
    [[nodiscard]] int ReadRecord();
    int Code() const { return m_header.Code(); }
    int Level() const { return m_header.Level(); }
    const TaggedText& Payload() const { return m_payload; }
    // Translates the current payload from the file's character set when the conversion is on.
    void ConvertPayload();

    // ---- writing ----
    // Writes an object header {code, write level, 0}; 0 when the write failed.
    [[nodiscard]] int BeginObject(int code);
    void BeginLevel() { ++m_writeLevel; }
    void EndLevel() { --m_writeLevel; }
    int WriteLevel() const { return m_writeLevel; }
    // Writes {code, write level, payload length} and the payload, scrambled when scrambling is on
    // (the caller's text is not changed); an empty payload writes the header alone.
    [[nodiscard]] int WriteRecord(const TaggedText& payload, int code);
    // Writes {code, write level, 0}; 900 then turns scrambling on and 901 off.
    [[nodiscard]] int WriteMarker(int code);
    bool isScrambling() const { return m_scramble; }

    // The buffer that savers fill before WriteRecord, and a spare text for loaders.
    TaggedText& RecordBuffer() { return m_recordBuffer; }
    TaggedText& ScratchText() { return m_scratchText; }

    // ---- the file's header values, set by the worksheet and settings readers ----
    int FileVersion() const { return m_fileVersion; }
    void SetFileVersion(int version) { m_fileVersion = version; }
    int FileRevision() const { return m_fileRevision; }
    void SetFileRevision(int revision) { m_fileRevision = revision; }
    // The character-set kind the file was written with (CharacterSetKind).
    int CharacterSet() const { return m_fileKind; }
    void SetCharacterSet(int kind) { m_fileKind = kind; }
    int FileCodePage() const { return m_fileCodePage; }
    void SetFileCodePage(int codePage) { m_fileCodePage = codePage; }
    // Not 0 when every payload read is translated from the file's character set.
    int isConverting() const { return m_convert; }
    void SetConvert(int convert) { m_convert = convert; }

private:
    // Reads one record, markers included, into the current record.
    [[nodiscard]] int ReadOneRecord();
    [[nodiscard]] int WriteHeader(int code, int length);
    void ClearRecord();
    // The buffer in which payloads are scrambled and unscrambled, made on first use; null (after
    // the hook) when memory is short.
    char* PayloadBuffer();
    static void Invert(char* bytes, unsigned length);
    static unsigned DropZeroBytes(char* bytes, unsigned length);

    RecordHeader m_header;
    // The level of the record read before the current one.
    int m_lastLevel = 0;
    TaggedText m_payload;
    int m_writeLevel = 0;
    TaggedText m_recordBuffer;
    TaggedText m_scratchText;
    std::unique_ptr<char[]> m_buffer; // MaxPayload bytes: a payload read, or scrambled to be written
    int m_fileVersion = 0;
    int m_fileRevision = 0;
    int m_fileKind = 0;
    int m_fileCodePage = 0;
    int m_convert = 0;
    bool m_scramble = false;
};
