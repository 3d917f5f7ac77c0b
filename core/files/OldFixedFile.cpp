/*
 * Reads the old files' blocks in sequence from the file's current position and cuts fields out of
 * their lines. ReadBlockStart leaves the file at the first of the block's lines, and the caller
 * then calls ReadLine as often as the count says. The static functions work on texts and paths
 * alone and need no open file.
 */
#include "core/files/OldFixedFile.h"

#include "core/files/DiskFile.h"

#include <cstring>
#include <strings.h>

int OldFixedFile::ReadText(unsigned length, String& text) {
    if (!m_file.ReadString(text, length)) return 0;
    text.FromFileCharset();
    return 1;
}

OldFixedFile::BlockStart OldFixedFile::ReadBlockStart(int& count) {
    count = 0;
    String countText;
    String mark;
    if (!ReadText(kCountLength, countText) || !ReadText(kMarkLength, mark)) return ShortRead;
    if (mark.View() != kVersionMark) return WrongMark;
    String heading;
    if (!ReadLine(heading)) return ShortRead;
    // The count is set only after mark and heading were read, so every result but BlockRead leaves
    // it 0.
    const int read = Field(countText, 0, kCountLength - 1).ToInt();
    count = read > 0 ? read : 0;
    return BlockRead;
}

String OldFixedFile::Field(const String& text, unsigned first, unsigned last) {
    const std::string_view bytes = text.View();
    String field;
    if (first >= bytes.size() || last < first) return field;
    // substr ends at the text's end, so a line shorter than last gives the part it has.
    const std::string_view span = bytes.substr(first, last - first + 1);
    std::string kept;
    kept.reserve(span.size());
    for (const char c : span)
        if (static_cast<unsigned char>(c) > 0x1F) kept.push_back(c);
    // Blanks are cut after the control bytes are gone: "AB", a blank, CR and LF give "AB", where
    // the line end would otherwise shield the blank.
    const std::size_t end = kept.find_last_not_of(' ');
    field.Assign(kept.data(), end == std::string::npos ? 0 : static_cast<unsigned>(end + 1));
    return field;
}

int OldFixedFile::Flag(const String& text, unsigned position) {
    // A position behind the text's end counts as a blank, so the switch is off.
    const char c = position < text.Length() ? text.Text()[position] : ' ';
    return c != ' ' && c != '0' ? 1 : 0;
}

String OldFixedFile::ConvertedName(const String& path, const char* oldExtension, const char* newExtension) {
    const std::string_view full = path.View();
    const std::size_t slash = full.rfind('/');
    const std::size_t nameStart = slash == std::string_view::npos ? 0 : slash + 1;
    const std::size_t length = std::strlen(oldExtension);
    // The last occurrence in the file name: "rep.pr1" and "old.pr1.pr1" alike end in it.
    for (std::size_t at = full.size(); at >= nameStart + length && at > nameStart; --at) {
        // at is the end of the candidate and moves left from the path's end. With ".pr1" and
        // ".new", "/a/rep.PR1.txt" becomes "/a/rep.new.txt", while "/x.pr1/rep" has no match
        // because the search stays within the file name.
        const std::size_t start = at - length;
        if (strncasecmp(full.data() + start, oldExtension, length) != 0) continue;
        std::string name(full.substr(0, start));
        name += newExtension;
        name += full.substr(at);
        String converted;
        converted.Assign(name.data(), static_cast<unsigned>(name.size()));
        return FileExistsInAnyCase(converted) ? String() : converted;
    }
    return String();
}
