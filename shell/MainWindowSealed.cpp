// A worksheet saved with a password: its body sealed under the worksheet's key.
//
// The file begins as every worksheet file does, readable, so that its kind is known before the
// password is asked: the header object and its header record, then the seal record (record 2 at
// level 0: tag 1 the seal's version, 2 the salt in hex, 3 and 4 the limits of the key's
// derivation). The sealed body follows (shell/SealedBody.h), with those readable bytes bound to
// it. The plain body is written and read through memory files only.
#include "shell/MainWindow.h"

#include "core/files/MemoryFile.h"
#include "core/files/RecordFields.h"
#include "core/files/RecordFile.h"
#include "core/files/RecordHeader.h"
#include "kit/base/StringTable.h"
#include "resources/strings/StringIds.h"
#include "sheetview/dialogs/PasswordDialog.h"
#include "shell/SealedBody.h"
#include "worksheet/PasswordHash.h"
#include "worksheet/Worksheet.h"

#include <cstring>
#include <functional>

namespace {

enum SealTag { SealVersionTag = 1, SaltTag = 2, OpsLimitTag = 3, MemLimitTag = 4 };
constexpr int kSealVersion = 1;
// The readable part holds the header object, its record and the seal record; a few more records
// (markers) are allowed before the seal record is given up for.
constexpr int kMaxReadableRecords = 8;

std::string Hex(const unsigned char* bytes, std::size_t count) {
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text.push_back(digits[bytes[i] >> 4]);
        text.push_back(digits[bytes[i] & 15]);
    }
    return text;
}

int FromHex(std::string_view text, unsigned char* bytes, std::size_t count) {
    if (text.size() != 2 * count) return 0;
    for (std::size_t i = 0; i < count; ++i) {
        unsigned value = 0;
        for (const char c : text.substr(2 * i, 2)) {
            const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
            if (digit < 0) return 0;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        bytes[i] = static_cast<unsigned char>(value);
    }
    return 1;
}

// The length of the readable part: the file's bytes up to the end of the seal record; 0 when
// the framing does not lead there.
std::size_t ReadableLength(std::string_view bytes, int sealCode) {
    std::size_t at = 0;
    for (int record = 0; record < kMaxReadableRecords && at + RecordHeader::kSize <= bytes.size(); ++record) {
        RecordHeader header;
        std::memcpy(header.Bytes(), bytes.data() + at, RecordHeader::kSize);
        at += RecordHeader::kSize + static_cast<std::size_t>(header.Length() > 0 ? header.Length() : 0);
        if (at > bytes.size()) return 0;
        if (header.Code() == sealCode && header.Level() == 0) return at;
    }
    return 0;
}

int ReadWholeFile(const String& path, std::string& out) {
    DiskFile file(path);
    if (!file.Open(DiskFile::ReadMode, 0)) return 0;
    String piece;
    while (file.ReadStringUpTo(piece, String::kLimit - 1))
        out.append(piece.Text(), piece.Length());
    return file.ErrorCode() == 0 && file.Close();
}

// Runs the writer on a record file over the memory file and gives the bytes it wrote.
int WriteThroughMemory(const std::function<int(RecordFile&)>& writer, std::string& bytes) {
    MemoryFile memory;
    RecordFile file(memory.Path());
    if (!memory.isValid() || !file.Open(DiskFile::CreateUpdateMode, 0)) return 0;
    const int written = writer(file);
    return file.Close() && written && memory.ReadAll(bytes);
}

int WriteBytes(RecordFile& file, std::string_view bytes) {
    String piece;
    for (std::size_t at = 0; at < bytes.size(); at += String::kLimit - 1) {
        const std::string_view part = bytes.substr(at, String::kLimit - 1);
        piece.Assign(part.data(), static_cast<unsigned>(part.size()));
        if (!file.WriteString(piece)) return 0;
    }
    return 1;
}

} // namespace

int MainWindow::WriteSealRecord(RecordFile& file, const WorksheetKey& key) {
    TaggedText& record = file.RecordBuffer();
    record.Clear();
    SetNumbers(record, SealVersionTag, {kSealVersion});
    (void)record.SetTag(SaltTag, String(Hex(key.Salt().data(), key.Salt().size()).c_str()));
    (void)record.SetTag(OpsLimitTag, String(std::to_string(key.OpsLimit()).c_str()));
    (void)record.SetTag(MemLimitTag, String(std::to_string(key.MemLimit()).c_str()));
    return file.WriteRecord(record, kSealRecordCode);
}

int MainWindow::WriteSealedWorksheet(RecordFile& file, Worksheet& worksheet) {
    std::string readable;
    std::string plain;
    std::string sealed;
    const int built = WriteThroughMemory(
                          [&](RecordFile& f) {
                              return WriteWorksheetHeader(f, &worksheet) && WriteSealRecord(f, worksheet.Key());
                          },
                          readable) &&
                      WriteThroughMemory([&](RecordFile& f) { return WriteWorksheetBody(f, &worksheet); }, plain);
    const int done = built && sealed_body::Seal(worksheet.Key(), readable, plain, sealed);
    sealed_body::Wipe(plain);
    return done && WriteBytes(file, readable) && WriteBytes(file, sealed);
}

// The password is asked before any of the body is read; a wrong password, a changed byte and a
// file cut short all fail to open the seal, and the file is not loaded.
std::unique_ptr<Worksheet> MainWindow::ReadSealedBody(RecordFile& file, const FileHeader& header) {
    const TaggedText& record = file.Payload();
    String salt;
    record.GetTag(SaltTag, salt);
    std::array<unsigned char, WorksheetKey::kSaltBytes> saltBytes{};
    std::string bytes;
    if (record.GetTagInt(SealVersionTag) != kSealVersion || !FromHex(salt.View(), saltBytes.data(), saltBytes.size()) ||
        !ReadWholeFile(file.Path(), bytes))
        return nullptr;
    const std::size_t readable = ReadableLength(bytes, kSealRecordCode);
    if (readable == 0) return nullptr;
    const std::string_view all(bytes);
    WorksheetKey key;
    std::string plain;
    if (!OpenSeal(all.substr(0, readable), all.substr(readable), saltBytes, record.GetTagInt(OpsLimitTag),
                  record.GetTagInt(MemLimitTag), key, plain))
        return nullptr;
    MemoryFile memory;
    const int copied = memory.WriteAll(plain);
    sealed_body::Wipe(plain);
    RecordFile body(memory.Path());
    if (!copied || !body.Open(DiskFile::ReadMode, 0)) return nullptr;
    body.SetFileVersion(file.FileVersion());
    body.SetFileRevision(file.FileRevision());
    body.SetCharacterSet(file.CharacterSet());
    body.SetFileCodePage(file.FileCodePage());
    body.SetConvert(file.isConverting());
    m_loadOutcome = LoadDamaged;
    if (!body.ReadRecord()) return nullptr;
    return ReadBodyRecords(body, header, &key);
}

// Up to the worksheet's number of attempts, as the worksheet asks its password: 3064 after each
// one that does not open the seal, 3065 when the prompt ends without the password.
int MainWindow::OpenSeal(std::string_view readable, std::string_view sealed,
                         const std::array<unsigned char, WorksheetKey::kSaltBytes>& salt, int opsLimit, int memLimit,
                         WorksheetKey& key, std::string& plain) {
    m_loadOutcome = LoadEndedByUser;
    const String prompt(kit::ResourceString(kStrPasswordPrompt));
    for (int attempt = 0; attempt < Worksheet::kPasswordAttempts; ++attempt) {
        PasswordDialog dialog(this, prompt);
        dialog.Show();
        if (dialog.Result() != 1) break;
        String typed = dialog.Text();
        String capitals = PasswordHash::Capitals(typed);
        PasswordHash::Wipe(typed);
        const int derived = opsLimit > 0 && memLimit > 0 &&
                            key.Derive(capitals, salt, static_cast<std::uint64_t>(opsLimit),
                                       static_cast<std::uint64_t>(memLimit));
        PasswordHash::Wipe(capitals);
        if (derived && sealed_body::Open(key, readable, sealed, plain)) return 1;
        key.Clear();
        ReportMessage(nullptr, kStrInvalidPassword, CellPos(-1, -1));
        if (!derived) return 0; // limits no key can be made with: the file is damaged
    }
    ReportMessage(nullptr, kStrPasswordAttemptsExhausted, CellPos(-1, -1));
    return 0;
}
