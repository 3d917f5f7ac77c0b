#pragma once
// A fixture for the record groups of stored classes: an object is saved into a record file and
// loaded back, with an end record behind its group so that the loader sees where the group ends;
// and records can be written byte by byte, to compare a saved group with its layout or to give a
// loader a damaged group.
#include "FileFixture.h"

#include "core/files/PersistentObject.h"
#include "core/files/RecordFile.h"

#include <cstdint>
#include <string>

class RecordTest : public FileTest {
protected:
    static constexpr int kEndCode = RecordFile::kEndCode;

    // Saves the object at level 0 and an end record after it; 1 when every write succeeded.
    int SaveObject(PersistentObject& object, const std::string& name = "group.rec") {
        RecordFile file(PathOf(name));
        if (!file.Open(DiskFile::CreateUpdateMode, 0)) return 0;
        const int saved = object.Save(file) && file.WriteRecord(TaggedText(), kEndCode);
        return file.Close() && saved;
    }
    // Loads the object from the first record of the file; 1 when its loader returned 1 with the
    // end record current.
    int LoadObject(PersistentObject& object, const std::string& name = "group.rec") {
        RecordFile file(PathOf(name));
        if (!file.Open(DiskFile::ReadMode, 0) || !file.ReadRecord()) return 0;
        const int loaded = object.Load(file);
        const int atEnd = file.Code() == kEndCode;
        return file.Close() && loaded && atEnd;
    }
    template <class T> int RoundTrip(T& saved, T& loaded) { return SaveObject(saved) && LoadObject(loaded); }

    // The bytes of one record: the header {code, level, payload length} and the payload.
    static std::string Record(int code, int level, const std::string& payload = "") {
        std::string bytes;
        for (int value : {code, level, static_cast<int>(payload.size())}) {
            bytes += static_cast<char>(value & 0xFF);
            bytes += static_cast<char>((value >> 8) & 0xFF);
        }
        return bytes + payload;
    }
    // One segment of a payload: the marker, the tag plus one, the content.
    static std::string Tag(int tag, const std::string& content) {
        return std::string("\x01") + static_cast<char>(tag + 1) + content;
    }
    static std::string End() { return Record(kEndCode, 0); }
};
