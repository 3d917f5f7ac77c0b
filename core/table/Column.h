#pragma once
// The definition of one column of a table: its name (the key by which exports, formulas and the
// data server find it), heading, description, display pattern, alignment, id (the tag of its
// cells in every line), value type and limits, widths and display flags.
//
// Column ids are 1 to 254, since a cell's tag byte is the id plus one: the applications give their
// own columns fixed ids, columns the user adds get 128 to 249 and temporary columns 251 to 254.
// A column list refuses any other id.
//
// Group 1105: record 1 with the tags 1 name, 2 heading, 3 description, 4 display pattern (texts),
// 5 alignment, 6 system, 7 fixed protection, 8 pixel width, 9 width, 10 id, 11 protected,
// 12 visible, 13 line break (numbers; zeros are not written), then the field format's group 1110.
// The deletion mark is not stored.
#include "core/table/FieldFormat.h"
#include "core/files/PersistentObject.h"
#include "core/text/String.h"

class Column : public PersistentObject {
public:
    static constexpr int kCode = 1105;
    static constexpr int kMaxNameLength = 20;
    enum Align { AlignLeft = 0, AlignRight = 1, AlignCentre = 2 };

    static bool isValidId(int id) { return id >= 1 && id <= 254; }

    // Empty texts, a text format, every flag and number 0 except the visible flag.
    Column() = default;
    // A column named after name (normalised by SetName) with both headings the name as given, a
    // copy of the format, right alignment for every type but text, and the width truncated.
    Column(const char* name, int id, const FieldFormat& format, double width);
    Column(const String& name, int id, const FieldFormat& format, double width);
    Column(const Column&) = default;
    Column& operator=(const Column&) = default;
    ~Column() override = default;

    int RecordCode() const override { return kCode; }
    [[nodiscard]] int Save(RecordFile& file) override;
    [[nodiscard]] int Load(RecordFile& file) override;

    // The name cut to 20 characters, in national capitals, blanks and points turned into '_',
    // trailing '_' removed and doubled '_' collapsed. Names are not made unique here.
    void SetName(const String& name);
    const String& Name() const { return m_name; }
    int GetId() const { return m_id; }

    // Heading, description, display pattern, alignment, both widths, the protected and the
    // visible flag of other; not its name, id, format, system, fixed-protection and line-break
    // flags or its deletion mark.
    void CopySettings(const Column& other);

    const String& Heading() const { return m_heading; }
    void SetHeading(const String& heading) { m_heading = heading; }
    const String& Description() const { return m_description; }
    void SetDescription(const String& description) { m_description = description; }
    // The display pattern handed to FieldFormat::DisplayText, for example "0.00".
    const String& Format() const { return m_pattern; }
    void SetFormat(const String& pattern) { m_pattern = pattern; }
    int Alignment() const { return m_alignment; }
    void SetAlignment(int alignment) { m_alignment = alignment; }
    // The width in device units used for painting, and the stored width of the definition.
    int PixelWidth() const { return m_pixelWidth; }
    void SetPixelWidth(int width) { m_pixelWidth = width; }
    int Width() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    const FieldFormat& GetFieldFormat() const { return m_fieldFormat; }
    FieldFormat& GetFieldFormat() { return m_fieldFormat; }
    void SetFieldFormat(const FieldFormat& format) { m_fieldFormat = format; }

    // A system column belongs to the application and cannot be deleted by the user.
    int isSystem() const { return m_system; }
    void SetSystem(int on) { m_system = on ? 1 : 0; }
    // A column whose protection is fixed stays protected: setting the flag protects it too.
    int isProtectionFixed() const { return m_protectionFixed; }
    void SetProtectionFixed(int on);
    int isProtected() const { return m_protected; }
    // Switching the protection off is ignored while it is fixed.
    void SetProtected(int on);
    int isVisible() const { return m_visible; }
    void SetVisible(int on) { m_visible = on ? 1 : 0; }
    int isLineBreak() const { return m_lineBreak; }
    void SetLineBreak(int on) { m_lineBreak = on ? 1 : 0; }
    // The mark of the fields definition dialog on a column that is to be removed.
    int isDeleted() const { return m_deleted; }
    void SetDeleted(int on) { m_deleted = on ? 1 : 0; }

    // Every stored field equal (the deletion mark is not compared).
    bool operator==(const Column& other) const;

private:
    String m_name;
    String m_heading;
    String m_description;
    String m_pattern;
    int m_alignment = AlignLeft;
    int m_deleted = 0;
    FieldFormat m_fieldFormat;
    int m_system = 0;
    int m_protectionFixed = 0;
    int m_pixelWidth = 0;
    int m_width = 0;
    int m_id = 0;
    int m_protected = 0;
    int m_visible = 1;
    int m_lineBreak = 0;
};
