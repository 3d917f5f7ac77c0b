#pragma once
// Which file a path names and in which state: device, inode, size and modification time to the
// nanosecond, links followed. A save compares the file on disk with the identity it had when the
// worksheet was loaded or last saved, so that the work of another program is not replaced
// without a question.
#include "core/text/String.h"

#include <cstdint>

struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = -1;
    std::int64_t seconds = 0;
    std::int64_t nanoseconds = 0;

    // The identity of the file the path names now; one that is not known (size -1) when there is
    // none.
    static FileIdentity Of(const String& path);

    bool isKnown() const { return size >= 0; }
    bool operator==(const FileIdentity&) const = default;
};
