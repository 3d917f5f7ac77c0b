/*
 * Maps key presses in the grid windows to command numbers and enters that map with the kit's
 * registry as one accelerator table. Each row pairs a key and its modifier flags with the command
 * it sends. The rows are wrapped under the table's id, and the one function hands the result over;
 * the commands themselves are carried out elsewhere.
 */
#include "resources/accelerators/GridAccelerators.h"

#include "kit/base/Resources.h"
#include "kit/base/VirtualKey.h"

namespace {

constexpr int kShift = AccelShift;
constexpr int kCtrl = AccelCtrl;
constexpr int kAlt = AccelAlt;
// Set on the PageUp and PageDown rows alone, with and without Shift.
constexpr int kLone = AccelLone;
// Marks a row whose key is a character such as '1' instead of a Vk code.
constexpr int kChar = AccelChar;

// Block moves are the cursor command plus 40: Right is 3520, Shift+Right 3560. Ctrl+digit sends
// 3599 plus the digit, so '9' gives 3608. Several keys may share a command, as Tab and Enter do
// with 3530.
constexpr AccelEntry kGrid[] = {
    // Editor, clipboard and undo keys.
    {VkBackspace, 0, 3544},
    {VkDelete, 0, 3550},
    {VkInsert, kCtrl, 3173},
    {VkInsert, kShift, 3156},
    {VkDelete, kCtrl, 3172},
    {VkBackspace, kAlt, 3170},
    {VkEsc, 0, 3545},
    // Function keys.
    {VkF2, 0, 3542},
    {VkF2, kShift, 3543},
    {VkF3, 0, 3191},
    {VkF3, kShift, 3190},
    {VkF4, 0, 3551},
    {VkF4, kShift, 3552},
    {VkF5, 0, 3193},
    {VkF5, kShift, 3194},
    {VkF6, 0, 3553},
    {VkF9, 0, 3609},
    {VkF9, kShift, 3610},
    {VkF12, 0, 3155},
    {VkF12, kShift, 3154},
    {VkF12, kCtrl, 3152},
    {VkF12, kCtrl | kShift, 3160},
    // Cursor moves.
    {VkRight, 0, 3520},
    {VkLeft, 0, 3521},
    {VkUp, 0, 3522},
    {VkDown, 0, 3523},
    {VkPageUp, kLone, 3524},
    {VkPageDown, kLone, 3525},
    {VkHome, 0, 3526},
    {VkEnd, 0, 3527},
    {VkHome, kCtrl, 3528},
    {VkEnd, kCtrl, 3529},
    {VkTab, 0, 3530},
    {VkEnter, 0, 3530},
    {VkNumEnter, 0, 3530},
    {VkNumEnter, kCtrl, 3530},
    {VkTab, kShift, 3541},
    // Block moves.
    {VkRight, kShift, 3560},
    {VkLeft, kShift, 3561},
    {VkUp, kShift, 3562},
    {VkDown, kShift, 3563},
    {VkPageUp, kShift | kLone, 3564},
    {VkPageDown, kShift | kLone, 3565},
    {VkHome, kShift, 3566},
    {VkEnd, kShift, 3567},
    {VkHome, kCtrl | kShift, 3568},
    {VkEnd, kCtrl | kShift, 3569},
    {VkEnter, kShift, 3570},
    {VkEnter, kCtrl, 3177},
    {VkSpace, kShift, 3572},
    {VkSpace, kCtrl, 3573},
    // Views 1 to 9 of the worksheet, open worksheets 1 to 5.
    {'1', kChar | kCtrl, 3600},
    {'2', kChar | kCtrl, 3601},
    {'3', kChar | kCtrl, 3602},
    {'4', kChar | kCtrl, 3603},
    {'5', kChar | kCtrl, 3604},
    {'6', kChar | kCtrl, 3605},
    {'7', kChar | kCtrl, 3606},
    {'8', kChar | kCtrl, 3607},
    {'9', kChar | kCtrl, 3608},
    {'1', kChar | kCtrl | kAlt, 3611},
    {'2', kChar | kCtrl | kAlt, 3612},
    {'3', kChar | kCtrl | kAlt, 3613},
    {'4', kChar | kCtrl | kAlt, 3614},
    {'5', kChar | kCtrl | kAlt, 3615},
};

constexpr AccelResource kAccelerators[] = {{3500, kGrid}};

} // namespace

void RegisterGridAccelerators() {
    ResourceRegistry::Instance().Accelerators().Add(kAccelerators);
}
