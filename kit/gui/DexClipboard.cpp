// The clipboard over Qt's. Every item the program puts there carries a marker of this process,
// so that Clear can tell the program's own content from what another program copied since.
#include "kit/gui/DexClipboard.h"

#include "kit/base/ClipboardText.h"
#include "kit/gui/TestSeams.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <algorithm>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

constexpr const char* kOwnerFormat = "application/x-lumera-clipboard-owner";

// Null without an application object or with a plain QCoreApplication, as
// QGuiApplication::clipboard needs a GUI application. The callers treat null as an empty clipboard
// or a failed operation.
QClipboard* Clipboard() {
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::clipboard()
                                                                        : nullptr;
}

// The marker of the item put there last: the process and a number that grows with each item.
QByteArray& LastMarker() {
    static QByteArray marker;
    return marker;
}

QByteArray NextMarker() {
    static unsigned long serial = 0;
    // The first item of process 4200 is marked "4200-1", the next "4200-2"; the process id keeps
    // two running copies of the program apart.
    return QByteArray::number(static_cast<qlonglong>(getpid())) + '-' + QByteArray::number(++serial);
}

std::string ClipboardText() {
    QClipboard* clipboard = Clipboard();
    if (!clipboard) return {};
    const QString text = clipboard->text();
    // The view refers to the buffer of text without copying it, so text must outlive the call.
    return kit::ClipboardTextFromUtf16(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                           static_cast<std::size_t>(text.size())));
}

} // namespace

int DexClipboard::GetItemSize(int format) {
    if (format != ClipboardFormatText) return 0;
    return static_cast<int>(ClipboardText().size());
}

int DexClipboard::Retrieve(char* buffer, int count) {
    if (!buffer || count <= 0) return 0;
    const std::string text = ClipboardText();
    // With 25 characters on the clipboard a count of 10 copies 10, a count of 40 copies 25.
    const int copied = std::min(count, static_cast<int>(text.size()));
    std::memcpy(buffer, text.data(), static_cast<std::size_t>(copied));
    return copied;
}

int DexClipboard::isItemCut() {
    QClipboard* clipboard = Clipboard();
    if (!clipboard) return 0;
    // The limit is tested on the clipboard's own UTF-16 text, not on the converted text that
    // Retrieve copies from.
    const QString text = clipboard->text();
    return kit::isClipboardTextOverLimit(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                                             static_cast<std::size_t>(text.size())))
               ? 1
               : 0;
}

int DexClipboard::Clear() {
    QClipboard* clipboard = Clipboard();
    // An empty marker has to stop here: data() gives an empty array for a format that the item
    // lacks, so foreign content would otherwise compare equal and be erased.
    if (!clipboard || LastMarker().isEmpty()) return 0;
    const QMimeData* data = clipboard->mimeData();
    if (!data || data->data(kOwnerFormat) != LastMarker()) return 0;
    clipboard->clear();
    // A second Clear without an Insert in between then returns 0.
    LastMarker().clear();
    return 1;
}

int DexClipboard::Insert(const char* text) {
    QClipboard* clipboard = Clipboard();
    if (!clipboard || !text) return 0;
    const std::u16string unicode = kit::ClipboardTextToUtf16(text);
    auto* data = new QMimeData;
    data->setText(QString::fromUtf16(unicode.data(), static_cast<qsizetype>(unicode.size())));
    // A new marker for each Insert means that an item from an earlier one no longer counts as the
    // last.
    LastMarker() = NextMarker();
    data->setData(kOwnerFormat, LastMarker());
    clipboard->setMimeData(data); // the clipboard owns the data from now on
    return 1;
}

void kit::test::PutForeignClipboardText(const std::u16string& text) {
    // The item carries no marker, so Clear leaves it alone.
    if (QClipboard* clipboard = Clipboard())
        clipboard->setText(QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size())));
}
