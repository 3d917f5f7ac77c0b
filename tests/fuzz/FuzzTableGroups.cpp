// Arbitrary bytes read as the stored groups of a table's definitions and lines: a view set (with
// its placement, column sets, column lists, columns, field formats and page layouts) and a line
// list. Loading must end in 1 or a clean 0, and what was loaded must keep the invariants that the
// rest of the program relies on: column ids from 1 to 254 and unique in their list, column set ids
// not 0 and unique, a current set whenever there are sets, and cells that a line would write
// itself. Saving what was loaded and loading it again must give the same bytes when saved again.
#include "MemoryFile.h"

#include "core/table/LineList.h"
#include "core/table/ViewSet.h"

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

void CheckColumns(const ColumnList& list) {
    std::set<int> ids;
    for (int i = 0; i < list.Count(); ++i) {
        const int id = list.ColumnAt(i)->GetId();
        Require(Column::isValidId(id) && ids.insert(id).second);
    }
}

void CheckViewSet(const ViewSet& view) {
    const ColumnSetList& sets = view.ColumnSets();
    std::set<int> ids;
    for (int i = 0; i < sets.Count(); ++i) {
        const int id = sets.GetIdAt(i);
        Require(id != 0 && ids.insert(id).second);
        CheckColumns(*sets.Find(id));
    }
    Require((sets.Count() == 0) == (sets.CurrentId() == 0));
    Require(view.KeyColumn() == 0 || Column::isValidId(view.KeyColumn()));
}

void CheckLines(const LineList& lines) {
    for (int i = 0; i < lines.Count(); ++i) {
        const TaggedText& cells = lines.At(i)->Cells();
        Require(cells.isEmpty() || cells.Text()[0] == 0x01);
        std::bitset<256> seen;
        cells.ForEachSegment([&](int tag, const char*, unsigned length) {
            Require(TaggedText::isValidTag(tag) && !seen.test(tag) && length > 0);
            seen.set(tag);
        });
        Require(lines.At(i)->FontStyle() >= 0 && lines.At(i)->FontStyle() <= Line::kLastFontStyle);
    }
}

// Loads the first group of each kind found in the file, reading past everything else.
void LoadAll(const String& path, ViewSet& view, LineList& lines) {
    RecordFile file(path);
    Require(file.Open(DiskFile::ReadMode, 0));
    int more = file.ReadRecord();
    bool viewLoaded = false, linesLoaded = false;
    while (more) {
        if (!viewLoaded && file.Code() == ViewSet::kCode) {
            viewLoaded = true;
            more = view.Load(file);
        } else if (!linesLoaded && file.Code() == LineList::kCode) {
            linesLoaded = true;
            more = lines.Load(file);
        } else {
            more = file.ReadRecord();
        }
    }
}

std::string SaveAll(ViewSet& view, LineList& lines) {
    MemoryFile copy;
    RecordFile file(copy.Path());
    Require(file.Open(DiskFile::CreateUpdateMode, 0));
    Require(view.Save(file) && lines.Save(file) && file.WriteRecord(TaggedText(), RecordFile::kEndCode));
    Require(file.Close());
    return copy.Contents();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Larger inputs only add fields too long to be saved again.
    if (size > 4096) return 0;
    const MemoryFile input(data, size);
    ViewSet view;
    LineList lines;
    LoadAll(input.Path(), view, lines);
    CheckViewSet(view);
    CheckLines(lines);

    const std::string saved = SaveAll(view, lines);
    const MemoryFile again(reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size());
    ViewSet view2;
    LineList lines2;
    LoadAll(again.Path(), view2, lines2);
    Require(SaveAll(view2, lines2) == saved);
    return 0;
}
