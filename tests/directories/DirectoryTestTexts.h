#pragma once
// Small readers the directory tests share: the clipboard's text and the visible columns of a view.
#include "core/table/ColumnList.h"
#include "kit/gui/DexClipboard.h"

#include <string>
#include <vector>

inline std::string ClipboardText() {
    std::string text(static_cast<std::size_t>(DexClipboard::GetItemSize()), '\0');
    text.resize(static_cast<std::size_t>(DexClipboard::Retrieve(text.data(), static_cast<int>(text.size()))));
    return text;
}

// The ids of the view's visible columns, in display order.
inline std::vector<int> VisibleIds(const ColumnList& view) {
    std::vector<int> ids;
    for (int position = 0; position < view.Count(); ++position)
        if (view.ColumnAt(position)->isVisible()) ids.push_back(view.ColumnAt(position)->GetId());
    return ids;
}
