#include "resources/accelerators/GridAccelerators.h"

#include "kit/base/Resources.h"
#include "kit/base/VirtualKey.h"

namespace {

constexpr int Shift = AccelShift;
constexpr int Ctrl = AccelCtrl;
constexpr int Alt = AccelAlt;
constexpr int Lone = AccelLone;
constexpr int Char = AccelChar;

constexpr AccelEntry kGrid[] = {
    // Editor, clipboard and undo keys.
    {VkBackspace, 0, 3544},
    {VkDelete, 0, 3550},
    {VkInsert, Ctrl, 3173},
    {VkInsert, Shift, 3156},
    {VkDelete, Ctrl, 3172},
    {VkBackspace, Alt, 3170},
    {VkEsc, 0, 3545},
    // Function keys.
    {VkF2, 0, 3542},
    {VkF2, Shift, 3543},
    {VkF3, 0, 3191},
    {VkF3, Shift, 3190},
    {VkF4, 0, 3551},
    {VkF4, Shift, 3552},
    {VkF5, 0, 3193},
    {VkF5, Shift, 3194},
    {VkF6, 0, 3553},
    {VkF9, 0, 3609},
    {VkF9, Shift, 3610},
    {VkF12, 0, 3155},
    {VkF12, Shift, 3154},
    {VkF12, Ctrl, 3152},
    {VkF12, Ctrl | Shift, 3160},
    // Cursor moves.
    {VkRight, 0, 3520},
    {VkLeft, 0, 3521},
    {VkUp, 0, 3522},
    {VkDown, 0, 3523},
    {VkPageUp, Lone, 3524},
    {VkPageDown, Lone, 3525},
    {VkHome, 0, 3526},
    {VkEnd, 0, 3527},
    {VkHome, Ctrl, 3528},
    {VkEnd, Ctrl, 3529},
    {VkTab, 0, 3530},
    {VkEnter, 0, 3530},
    {VkNumEnter, 0, 3530},
    {VkNumEnter, Ctrl, 3530},
    {VkTab, Shift, 3541},
    // Block moves.
    {VkRight, Shift, 3560},
    {VkLeft, Shift, 3561},
    {VkUp, Shift, 3562},
    {VkDown, Shift, 3563},
    {VkPageUp, Shift | Lone, 3564},
    {VkPageDown, Shift | Lone, 3565},
    {VkHome, Shift, 3566},
    {VkEnd, Shift, 3567},
    {VkHome, Ctrl | Shift, 3568},
    {VkEnd, Ctrl | Shift, 3569},
    {VkEnter, Shift, 3570},
    {VkEnter, Ctrl, 3177},
    {VkSpace, Shift, 3572},
    {VkSpace, Ctrl, 3573},
    // Views 1 to 9 of the worksheet, open worksheets 1 to 5.
    {'1', Char | Ctrl, 3600},
    {'2', Char | Ctrl, 3601},
    {'3', Char | Ctrl, 3602},
    {'4', Char | Ctrl, 3603},
    {'5', Char | Ctrl, 3604},
    {'6', Char | Ctrl, 3605},
    {'7', Char | Ctrl, 3606},
    {'8', Char | Ctrl, 3607},
    {'9', Char | Ctrl, 3608},
    {'1', Char | Ctrl | Alt, 3611},
    {'2', Char | Ctrl | Alt, 3612},
    {'3', Char | Ctrl | Alt, 3613},
    {'4', Char | Ctrl | Alt, 3614},
    {'5', Char | Ctrl | Alt, 3615},
};

constexpr AccelResource kAccelerators[] = {{3500, kGrid}};

} // namespace

void RegisterGridAccelerators() {
    ResourceRegistry::Instance().Accelerators().Add(kAccelerators);
}
