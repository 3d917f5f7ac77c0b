#pragma once
// The interface of every stored class, and the helpers that give every group the same shape.
//
// Saving (SaveGroup): the object's header {RecordCode, write level L}, then one level deeper its
// records (record 1 holds its main fields, written from the file's RecordBuffer) and the groups
// of the objects inside it, in the class's order; then the level goes back to L.
//
// Loading (LoadGroup), with one record of look-ahead. On entry the current record is the
// object's header at level L; a header of another class leaves the object as it is (result 1,
// nothing read). The records that follow at level L + 1 belong to the object: its data records
// fill its fields (absent tags read as 0 or the empty text), and the header of an object inside it
// is handed to that object's Load, which returns with the record after its group current; that
// record is then examined without reading another. Deeper records and unknown codes are skipped.
// The first record at level L or lower ends the group and stays current for the caller. The end
// of the file inside a group, or a damaged record, gives 0.
//
// The inner level is fixed by the header (L + 1), not taken from the record that happens to
// follow it, so that an empty or damaged group never takes in the records of its neighbours.
#include "core/files/RecordFile.h"

#include <cstddef>
#include <initializer_list>

class PersistentObject {
public:
    virtual ~PersistentObject() = default;
    // The code of the class's header record.
    virtual int RecordCode() const = 0;
    // Writes the object's group; 1 when every write succeeded.
    [[nodiscard]] virtual int Save(RecordFile& file) = 0;
    // Reads the object's group from its header on; 1 when the group was read to its end.
    [[nodiscard]] virtual int Load(RecordFile& file) = 0;
};

// The bit of code among the required codes of a group; 0 when it is none of them.
inline std::size_t RequiredBit(std::initializer_list<int> required, int code) {
    std::size_t bit = 1;
    for (const int wanted : required) {
        if (wanted == code) return bit;
        bit <<= 1;
    }
    return 0;
}

// What a loader did with a record of its group's inner level.
enum class LoadStep {
    Next, // the record was taken or ignored: read the next one
    Stay, // a nested group was loaded: its successor is current and is examined as it stands
    Fail, // end the load with 0
};

// The group of the object whose header code is code. take(file) is called for each record at the
// inner level and says how to go on. 1 when the group ended normally.
//
// A file with a format version was written by a saver that writes every record and group its
// class always has; required lists their codes. There a required code missing at the inner level
// comes from damage (a flipped level or code would otherwise drop the records behind it
// unnoticed) and gives 0. Files without a version are read as they come.
template <class Take>
[[nodiscard]] int LoadGroup(RecordFile& file, int code, Take take, std::initializer_list<int> required = {}) {
    if (file.Code() != code) return 1;
    const bool checked = file.FileVersion() != 0;
    const int inner = file.Level() + 1;
    std::size_t found = 0;
    if (!file.ReadRecord()) return 0;
    while (file.Level() >= inner) {
        if (file.Level() == inner) found |= RequiredBit(required, file.Code());
        const LoadStep step = file.Level() == inner ? take(file) : LoadStep::Next;
        if (step == LoadStep::Fail) return 0;
        if (step == LoadStep::Next && !file.ReadRecord()) return 0;
    }
    return !checked || found == (std::size_t{1} << required.size()) - 1;
}

// Hands the current record to a nested object when it is that object's header; the step that
// LoadGroup takes next.
inline LoadStep LoadNested(RecordFile& file, PersistentObject& object) {
    if (file.Code() != object.RecordCode()) return LoadStep::Next;
    return object.Load(file) ? LoadStep::Stay : LoadStep::Fail;
}

// Writes the group of an object whose header code is code: the header, then body(file) one level
// deeper. 1 when the header and the body were written.
template <class Body> [[nodiscard]] int SaveGroup(RecordFile& file, int code, Body body) {
    if (!file.BeginObject(code)) return 0;
    file.BeginLevel();
    const int done = body(file);
    file.EndLevel();
    return done;
}
