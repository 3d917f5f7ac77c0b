/*
 * Builds, normalises, compares and stores a column definition. The constructors and SetName bring
 * the name into the form by which it is looked up, while the heading and description keep the text
 * as given. The protection flags depend on each other, so CopySettings and Load go through their
 * setters. Save and Load use the same tags in the same order, with the value format as a nested
 * group after the column's own record.
 */
#include "core/table/Column.h"

#include "core/text/IntConversion.h"
#include "core/files/RecordFields.h"

namespace {

// The numbers take consecutive tags from FirstNumberTag, which is 5, so a member's place in the
// lists of Save and Load decides its tag: m_alignment is 5 and m_lineBreak is 13.
enum Tag { NameTag = 1, HeadingTag, DescriptionTag, PatternTag, FirstNumberTag };

// Collapses every run of '_' into one.
void CollapseUnderscores(String& name) {
    String single("_");
    String doubled("__");
    // One pass can leave a new pair behind, as "___" becomes "__", so it is repeated until no pair
    // is found.
    while (name.ReplaceText(doubled, single)) {
    }
}

} // namespace

Column::Column(const char* name, int id, const FieldFormat& format, double width)
    : Column(String(name), id, format, width) {}

Column::Column(const String& name, int id, const FieldFormat& format, double width)
    : m_heading(name), m_description(name), m_alignment(format.isNonText() ? AlignRight : AlignLeft),
      m_fieldFormat(format), m_width(TruncateToInt(width)), m_id(id) {
    SetName(name);
}

void Column::SetName(const String& name) {
    String normalised(name);
    // The cut comes before the trimming, so a '_' that ends up last through the cut is removed as
    // well. "Net. price" turns into "NET__PRICE" and then "NET_PRICE".
    normalised.SetLength(kMaxNameLength);
    normalised.ToUpper();
    normalised.ReplaceChar(' ', '_');
    normalised.ReplaceChar('.', '_');
    normalised.Trim(1, '_');
    CollapseUnderscores(normalised);
    m_name = normalised;
}

void Column::CopySettings(const Column& other) {
    m_heading = other.m_heading;
    m_description = other.m_description;
    m_pattern = other.m_pattern;
    m_alignment = other.m_alignment;
    m_pixelWidth = other.m_pixelWidth;
    m_width = other.m_width;
    // The setter is used so that a fixed protection of this column outlasts an unprotected source.
    SetProtected(other.m_protected);
    m_visible = other.m_visible;
}

void Column::SetProtectionFixed(int on) {
    m_protectionFixed = on ? 1 : 0;
    if (m_protectionFixed) m_protected = 1;
}

void Column::SetProtected(int on) {
    if (!on && m_protectionFixed) return;
    m_protected = on ? 1 : 0;
}

bool Column::operator==(const Column& o) const {
    return m_name.Compare(o.m_name) == 0 && m_heading.Compare(o.m_heading) == 0 &&
           m_description.Compare(o.m_description) == 0 && m_pattern.Compare(o.m_pattern) == 0 &&
           m_alignment == o.m_alignment && m_fieldFormat == o.m_fieldFormat && m_system == o.m_system &&
           m_protectionFixed == o.m_protectionFixed && m_pixelWidth == o.m_pixelWidth && m_width == o.m_width &&
           m_id == o.m_id && m_protected == o.m_protected && m_visible == o.m_visible && m_lineBreak == o.m_lineBreak;
}

int Column::Save(RecordFile& file) {
    return SaveGroup(file, kCode, [this](RecordFile& f) {
        TaggedText& record = f.RecordBuffer();
        record.Clear();
        (void)record.SetTag(NameTag, m_name);
        (void)record.SetTag(HeadingTag, m_heading);
        (void)record.SetTag(DescriptionTag, m_description);
        (void)record.SetTag(PatternTag, m_pattern);
        SetNumbers(record, FirstNumberTag, {m_alignment, m_system, m_protectionFixed, m_pixelWidth, m_width, m_id,
                                            m_protected, m_visible, m_lineBreak});
        if (!f.WriteRecord(record, 1)) return 0;
        return m_fieldFormat.Save(f);
    });
}

int Column::Load(RecordFile& file) {
    return LoadGroup(file, kCode, [this](RecordFile& f) {
        // Every code but 1 is handed to the field format, whose group follows the column's own
        // record.
        if (f.Code() != 1) return LoadNested(f, m_fieldFormat);
        const TaggedText& record = f.Payload();
        record.GetTag(NameTag, m_name);
        record.GetTag(HeadingTag, m_heading);
        record.GetTag(DescriptionTag, m_description);
        record.GetTag(PatternTag, m_pattern);
        GetNumbers(record, FirstNumberTag, {&m_alignment, &m_system, &m_protectionFixed, &m_pixelWidth, &m_width,
                                            &m_id, &m_protected, &m_visible, &m_lineBreak});
        // Flags from a file are kept as 0 or 1, and a fixed protection keeps the column protected.
        SetSystem(m_system);
        // With fixed protection 1 and protected 0 in the record, SetProtected changes nothing and
        // SetProtectionFixed then sets m_protected to 1.
        SetProtected(m_protected);
        SetProtectionFixed(m_protectionFixed);
        SetVisible(m_visible);
        SetLineBreak(m_lineBreak);
        return LoadStep::Next;
    }, {1, FieldFormat::kCode});
}
