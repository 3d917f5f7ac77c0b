/*
 * Takes all five values from one stat call, so they describe the same moment; an empty path or a
 * failed stat gives the unknown identity.
 */
#include "core/files/FileIdentity.h"

#include "core/files/DiskFile.h"

#include <sys/stat.h>

FileIdentity FileIdentity::Of(const String& path) {
    struct stat info {};
    if (path.isEmpty() || stat(SystemFileName(path).c_str(), &info) != 0) return {};
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::int64_t>(info.st_size), static_cast<std::int64_t>(info.st_mtim.tv_sec),
            static_cast<std::int64_t>(info.st_mtim.tv_nsec)};
}
