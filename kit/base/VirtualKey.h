#pragma once
// The keys that have no character of their own (or whose character the program does not read),
// as the kit reports them in key events and as accelerator tables name them.
//
// The main Enter key and the keypad Enter key are different keys. Shift+Tab arrives as VkTab
// with the Shift state, whatever the desktop calls it.

enum VirtualKey {
    VkNone = 0,
    VkBackspace,
    VkTab,
    VkEnter,    // the main Enter (Return) key
    VkNumEnter, // the Enter key of the keypad
    VkEsc,
    VkSpace,
    VkPageUp,
    VkPageDown,
    VkEnd,
    VkHome,
    VkLeft,
    VkUp,
    VkRight,
    VkDown,
    VkInsert,
    VkDelete,
    VkShift,
    VkCtrl,
    VkAlt,
    VkF1,
    VkF2,
    VkF3,
    VkF4,
    VkF5,
    VkF6,
    VkF7,
    VkF8,
    VkF9,
    VkF10,
    VkF11,
    VkF12
};
