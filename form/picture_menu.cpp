// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The picture's context menu: its rows and their enabled rules.
#include "form/picture_menu.h"

#include "form/form_texts.h"

#include <stdexcept>

namespace vrh {
namespace {

// Holds the picture's context menu as one constant table and answers questions about it. Callers
// get the whole table in menu order, one row looked up by its id, or the entries for a menu about
// to open. Those entries come from matching each row's place and need bits against the state
// passed in. They point into the table, which lives as long as the program, so they stay valid
// after the state is gone.
constexpr PictureMenuRow kRows[] = {
    {.id = PictureMenuId::SaveData, .text = kSaveDataItem, .needs = kNeedsCurves, .places = kEverywhere},
    {.id = PictureMenuId::SaveWorkbook, .text = kSaveWorkbookItem, .needs = kNeedsCurves, .places = kEverywhere},
    {.id = PictureMenuId::SavePicture, .text = kSavePictureItem, .needs = kNeedsPicture, .places = kEverywhere},
    {.id = PictureMenuId::CopyPicture,
     .text = kCopyPictureItem,
     .needs = kNeedsPicture | kNeedsPictureClipboard,
     .places = kEverywhere},
    {.id = PictureMenuId::CopyData,
     .text = kCopyDataItem,
     .needs = kNeedsCurves | kNeedsTextClipboard,
     .places = kEverywhere},
    // The desktop has no address to copy.
    {.id = PictureMenuId::CopyLink,
     .text = kCopyLinkItem,
     .needs = kNeedsCurves | kNeedsTextClipboard,
     .places = kOnPage},
    // The flight and the sound (form/flight_part.h), after the lesson's
    // data.
    {.id = PictureMenuId::PlayFlight,
     .text = kPlayFlightItem,
     .needs = kNeedsCurves,
     .places = kEverywhere,
     .separatorBefore = true},
    {.id = PictureMenuId::SlowMotion,
     .text = kSlowMotionItem,
     .needs = kNeedsNothing,
     .places = kEverywhere,
     .checkable = true},
    {.id = PictureMenuId::HearCurve, .text = kHearCurveItem, .needs = kNeedsCurves, .places = kEverywhere},
};

} // namespace

std::span<const PictureMenuRow> PictureMenuRows()
{
    return kRows;
}

const PictureMenuRow &PictureMenuRowOf(PictureMenuId id)
{
    // Searched rather than indexed, because an id's number is not its row: SaveWorkbook is number
    // 5 but stands second.
    for (const PictureMenuRow &row : kRows)
        if (row.id == id)
            return row;
    throw std::out_of_range("no such picture menu item");
}

std::vector<PictureMenuEntry> PictureMenuEntries(const PictureMenuState &state,
                                                 const std::function<bool(PictureMenuId)> &checked)
{
    std::uint32_t has = kNeedsNothing;
    if (state.curves)
        has |= kNeedsCurves;
    if (state.picture)
        has |= kNeedsPicture;
    if (state.textClipboard)
        has |= kNeedsTextClipboard;
    if (state.pictureClipboard)
        has |= kNeedsPictureClipboard;
    std::vector<PictureMenuEntry> entries;
    for (const PictureMenuRow &row : kRows) {
        if (!(row.places & state.place))
            continue;
        // Enabled when no needed bit is missing. CopyPicture needs 2 | 8 = 10; with curves, a
        // picture and a text clipboard but no picture clipboard, has is 7, so bit 8 is left over
        // and the item is disabled. An empty checked is tested before the call, since calling an
        // empty std::function throws.
        entries.push_back({&row, (row.needs & ~has) == 0, row.checkable && checked && checked(row.id)});
    }
    return entries;
}

} // namespace vrh
