// Message boxes, information boxes and file dialogs: modal runs answered by the user, or by a
// test's modal handler.
#include "kit/gui/FileDialog.h"
#include "kit/base/CodePage.h"
#include "kit/gui/MessBox.h"
#include "kit/gui/TestSeams.h"
#include "kit/gui/Window.h"
#include "kit/gui/private/BoxCaption.h"
#include "kit/gui/private/KitAccess.h"
#include "kit/gui/private/Modal.h"
#include "kit/gui/private/OwnedWindows.h"
#include "kit/gui/private/Text.h"
#include "kit/gui/private/WindowPrivate.h"

#include <QFileDialog>
#include <QMessageBox>

namespace {

using kit::test::ModalRequest;

constexpr const char* kUnkeptNameText =
    "This name holds characters that file names of this program cannot keep. Choose another name.";

QWidget* ParentWidget(Window* parent) {
    if (!parent || !KitAccess::Of(*parent).Outer()) return nullptr;
    return KitAccess::Of(*parent).Outer()->window();
}

// The desktop's open or save-as dialog, opened on the initial name; the name chosen, empty on
// Cancel. Qt's own dialog on every desktop: its filter matches the extension in any case ("*.ac2"
// lists BOOK.AC2 too), which the desktops' native dialogs do not all do.
QString AskDesktop(QWidget* parent, const QString& filter, bool save, const QString& initial) {
    const QFileDialog::Options options = QFileDialog::DontUseNativeDialog;
    if (save)
        return QFileDialog::getSaveFileName(parent, QString(), initial, filter, nullptr,
                                            options | QFileDialog::DontConfirmOverwrite);
    return QFileDialog::getOpenFileName(parent, QString(), initial, filter, nullptr, options);
}

// The answer of a box that the user leaves with Esc.
int EscapeAnswer(int style) {
    switch (style & 0x0F) {
    case MessBoxOkCancel:
    case MessBoxYesNoCancel:
        return MessBoxResultCancel;
    case MessBoxYesNo:
        return MessBoxResultNo;
    default:
        return MessBoxResultOk;
    }
}

QMessageBox::StandardButtons Buttons(int style) {
    switch (style & 0x0F) {
    case MessBoxOkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case MessBoxYesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case MessBoxYesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    default:
        return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(int style) {
    switch (style & 0xF0) {
    case MessBoxIconQuestion:
        return QMessageBox::Question;
    case MessBoxIconWarning:
        return QMessageBox::Warning;
    case MessBoxIconInformation:
        return QMessageBox::Information;
    case MessBoxIconError:
        return QMessageBox::Critical;
    default:
        return QMessageBox::NoIcon;
    }
}

int ResultOf(QMessageBox::StandardButton button, int style) {
    switch (button) {
    case QMessageBox::Ok:
        return MessBoxResultOk;
    case QMessageBox::Yes:
        return MessBoxResultYes;
    case QMessageBox::No:
        return MessBoxResultNo;
    case QMessageBox::Cancel:
        return MessBoxResultCancel;
    default:
        return EscapeAnswer(style);
    }
}

int RunBox(ModalRequest::Kind kind, Window* parent, const char* caption, const char* text, int style) {
    kit::ModalScope scope;
    ModalRequest request(kind, caption ? caption : "", text ? text : "", style);
    if (kit::AnswerByHandler(request)) return request.isAnswered() ? request.Result() : EscapeAnswer(style);
    QMessageBox box(IconOf(style), kit::ToQString(caption), kit::ToQString(text), Buttons(style),
                    ParentWidget(parent));
    kit::KeepUsable(box);
    kit::KeepCaptionWhole(box);
    return ResultOf(static_cast<QMessageBox::StandardButton>(box.exec()), style);
}

} // namespace

namespace kit {

int MessBox(Window* parent, const char* caption, const char* text, int style) {
    return RunBox(ModalRequest::MessageBox, parent, caption, text, style);
}

void InfoBox(Window* parent, const char* caption, const char* text) {
    RunBox(ModalRequest::InformationBox, parent, caption, text, MessBoxOk | MessBoxIconInformation);
}

} // namespace kit

std::string FileDialog::DesktopFilter(const std::string& filter) {
    return filter == "*.*" ? std::string("*") : filter;
}

FileDialog::FileDialog(Window* parent, const char* filter, const char* initialName, bool save)
    : m_parent(parent), m_filter(filter ? filter : ""), m_initialName(initialName ? initialName : ""),
      m_save(save) {}

int FileDialog::Show() {
    kit::ModalScope scope;
    ModalRequest request(m_save ? ModalRequest::SaveFile : ModalRequest::OpenFile, m_filter, m_initialName);
    if (kit::AnswerByHandler(request)) {
        m_fileName = request.FileName();
        return !m_fileName.empty();
    }
    QString name = kit::ToQString(m_initialName);
    // The program keeps file names in its code page: a name with a character the page lacks
    // would come back with '?' in its place and name another file, so it is refused and asked
    // again, in the folder the user had reached.
    for (;;) {
        name = AskDesktop(ParentWidget(m_parent), kit::ToQString(DesktopFilter(m_filter)), m_save, name);
        m_fileName = kit::FromQString(name);
        const std::u16string_view utf16(reinterpret_cast<const char16_t*>(name.utf16()),
                                        static_cast<std::size_t>(name.size()));
        if (name.isEmpty() || kit::isCodePageText(utf16)) return !m_fileName.empty();
        kit::MessBox(m_parent, m_save ? "Save As" : "Open", kUnkeptNameText, MessBoxOk | MessBoxIconError);
    }
}

const char* FileDialog::UnkeptNameText() { return kUnkeptNameText; }

