#pragma once
// The parameters of an accounting (report chart files, VAT accounts, switches): a set of values
// described by rows, each a text or a flag, stored as the application's record 1 inside the
// worksheet's group, after the base data group. Each row gives the value's tag in the record, the
// field it holds (an id the application names) and whether the postings read it, so that a change
// of it calls for a full recalculation.
//
// Stored form: a text under its tag when not empty; a flag as the number 1 under its tag when
// not 0. Reading: an absent tag reads as the empty text or 0; a flag tag with any non-zero number
// reads 1, one with no number 0. The record replaces every value it names and leaves none as it
// was, so that what it lacks reads as empty.
#include "core/text/String.h"
#include "core/text/TaggedText.h"

#include <span>
#include <vector>

enum ParameterForm { ParameterText, ParameterFlag };

struct ParameterRow {
    int tag;
    int field;
    ParameterForm form;
    int postingsRead; // 1 when the postings depend on the value
};

class ParameterSet {
public:
    explicit ParameterSet(std::span<const ParameterRow> rows);

    // The empty text, or 0, for a field that no row names.
    const String& Text(int field) const;
    int Flag(int field) const;
    void SetText(int field, const String& text);
    void SetFlag(int field, int on);

    TaggedText Record() const;
    void TakeRecord(const TaggedText& record);
    // 1 when a value that the postings read differs from the other set's.
    int PostingsDiffer(const ParameterSet& other) const;
    std::span<const ParameterRow> Rows() const { return m_rows; }

private:
    int IndexOf(int field) const;

    std::span<const ParameterRow> m_rows;
    std::vector<String> m_texts;
    std::vector<int> m_flags;
};
