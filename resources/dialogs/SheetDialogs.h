#pragma once
// The templates of the grid window's command dialogs: value prompts, basic and creation data,
// import and export, page layout, basic setup, search, sort, extraction, fields and views.

void RegisterSheetDialogs();
