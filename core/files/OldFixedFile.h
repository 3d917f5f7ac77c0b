#pragma once
// The reader of the older generation's fixed-width files: old accountings (".AC1") and old report
// charts (".PR1"). Such a file is a run of fixed-length texts without separators: an optional
// header of its own length, then blocks that each start with a count of 5 characters (a decimal
// text; one that is no number counts as 0), a version mark of 5 ("V1000"), a heading line of 81
// characters that carries nothing, and the count's lines of 81 characters each. Every text read
// passes the import conversion point of the file's character set (String::FromFileCharset).
//
// Fields are cut from a line by their first and last positions (0-based, inclusive), lose the
// control bytes 0x00 to 0x1F, whose place in an old line is only that of a line end or padding,
// and their trailing blanks. Nothing here needs a window, so the fuzz build runs the reader too.
#include "core/text/String.h"

class DiskFile;

class OldFixedFile {
public:
    static constexpr unsigned kLineLength = 81;
    static constexpr unsigned kCountLength = 5;
    static constexpr unsigned kMarkLength = 5;
    static constexpr const char* kVersionMark = "V1000";

    enum BlockStart {
        BlockRead, // count and heading read; the lines follow
        WrongMark, // the version mark is not "V1000"
        ShortRead, // the file ended inside the block's start
    };

    // Reads from the file as it stands (open and at the place to read); the file is not owned.
    explicit OldFixedFile(DiskFile& file) : m_file(file) {}

    // The next length bytes through the conversion point; 0 when fewer are left.
    [[nodiscard]] int ReadText(unsigned length, String& text);
    // The count, the mark and the heading of a block. The count is never negative.
    BlockStart ReadBlockStart(int& count);
    // The next line of a block.
    [[nodiscard]] int ReadLine(String& line) { return ReadText(kLineLength, line); }

    // The field of the text from first to last, cleaned and without trailing blanks; empty when
    // the text is shorter than first.
    static String Field(const String& text, unsigned first, unsigned last);
    // A switch of an old line: true for any character at the position but a blank or "0".
    static int Flag(const String& text, unsigned position);
    // The name of the converted worksheet: the path with its old extension (oldExtension, found
    // in the file name in any case) replaced by newExtension, the rest of the path as it is.
    // Empty when the file name has no such extension or when a file of the new name in any case
    // exists already, so that a conversion never takes, or shadows, an existing file.
    static String ConvertedName(const String& path, const char* oldExtension, const char* newExtension);

private:
    DiskFile& m_file;
};
