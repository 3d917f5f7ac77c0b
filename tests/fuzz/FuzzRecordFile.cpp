// Arbitrary bytes read as a record file, twice: record by record, and through loaders of nested
// groups. Every read must end in 1 or a clean 0 without touching memory it does not own, and
// what was read must survive being written and read again: each record's code and payload
// through a scrambled copy, and the loaded tree of groups through its own Save and Load.
#include "MemoryFile.h"
#include "core/files/PersistentObject.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string Bytes(const String& text) {
    return text.Text() ? std::string(text.Text(), text.Length()) : std::string();
}

// A group with a name, a number and groups of its own kind inside it, nested at most kMaxDepth deep.
class Node : public PersistentObject {
public:
    static constexpr int kCode = 1200;
    static constexpr int kMaxDepth = 6;

    explicit Node(int depth) : m_depth(depth) {}
    int RecordCode() const override { return kCode; }

    int Save(RecordFile& file) override {
        return SaveGroup(file, kCode, [&](RecordFile& f) {
            f.RecordBuffer().Clear();
            if (f.RecordBuffer().SetTag(1, m_name) || f.RecordBuffer().SetTagNumber(2, m_number)) return 0;
            if (!f.WriteRecord(f.RecordBuffer(), 1)) return 0;
            for (auto& child : m_children)
                if (!child->Save(f)) return 0;
            return 1;
        });
    }

    int Load(RecordFile& file) override {
        return LoadGroup(file, kCode, [&](RecordFile& f) {
            if (f.Code() == 1) {
                f.Payload().GetTag(1, m_name);
                m_number = f.Payload().GetTagInt(2);
            }
            if (f.Code() != kCode || m_depth == kMaxDepth) return LoadStep::Next;
            m_children.push_back(std::make_unique<Node>(m_depth + 1));
            return LoadNested(f, *m_children.back());
        });
    }

    std::string Dump() const {
        std::string out = "(" + Bytes(m_name) + "|" + std::to_string(m_number);
        for (const auto& child : m_children)
            out += child->Dump();
        return out + ")";
    }

private:
    int m_depth;
    String m_name;
    int m_number = 0;
    std::vector<std::unique_ptr<Node>> m_children;
};

using Roots = std::vector<std::unique_ptr<Node>>;

// Loads a tree for every Node header outside the others, as a file reader does, up to the end of
// the file or the first failed load; the dump of the trees.
std::string LoadRoots(RecordFile& file, Roots& roots) {
    int more = file.ReadRecord();
    while (more) {
        if (file.Code() != Node::kCode) {
            more = file.ReadRecord();
            continue;
        }
        roots.push_back(std::make_unique<Node>(0));
        more = roots.back()->Load(file);
    }
    std::string dump;
    for (const auto& root : roots)
        dump += root->Dump();
    return dump;
}

void CheckRecordsRoundTrip(const MemoryFile& input) {
    RecordFile in(input.Path());
    if (!in.Open(DiskFile::ReadMode, 0)) std::abort();
    MemoryFile copy;
    RecordFile out(copy.Path());
    if (!out.Open(DiskFile::CreateUpdateMode, 0) || !out.WriteMarker(RecordFile::kScrambleOnCode))
        std::abort();
    std::vector<std::string> records;
    while (in.ReadRecord()) {
        records.push_back(std::to_string(in.Code()) + ":" + Bytes(in.Payload()));
        if (!out.WriteRecord(in.Payload(), in.Code())) std::abort();
    }
    if (!out.Close()) std::abort();
    RecordFile back(copy.Path());
    if (!back.Open(DiskFile::ReadMode, 0)) std::abort();
    for (const std::string& expected : records)
        if (!back.ReadRecord() || std::to_string(back.Code()) + ":" + Bytes(back.Payload()) != expected)
            std::abort();
    if (back.ReadRecord() || back.ErrorCode() != 0) std::abort();
}

void CheckGroupsRoundTrip(const MemoryFile& input, int convert) {
    RecordFile in(input.Path());
    if (!in.Open(DiskFile::ReadMode, 0)) std::abort();
    in.SetCharacterSet(convert & 1 ? OtherPlatformCharacterSet : ThisPlatformCharacterSet);
    in.SetFileCodePage(convert & 2 ? 437 : 850);
    in.SetConvert(convert != 0);
    Roots roots;
    const std::string first = LoadRoots(in, roots);

    MemoryFile copy;
    RecordFile out(copy.Path());
    if (!out.Open(DiskFile::CreateUpdateMode, 0)) std::abort();
    for (auto& root : roots)
        if (!root->Save(out)) std::abort();
    if (!out.WriteRecord(TaggedText(), RecordFile::kEndCode) || !out.Close()) std::abort();
    RecordFile back(copy.Path());
    if (!back.Open(DiskFile::ReadMode, 0)) std::abort();
    Roots again;
    if (LoadRoots(back, again) != first) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Larger inputs only add fields too long to be saved again.
    if (size < 1 || size > 4097) return 0;
    const MemoryFile input(data + 1, size - 1);
    CheckRecordsRoundTrip(input);
    CheckGroupsRoundTrip(input, data[0] & 3);
    return 0;
}
