// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The picture's session on the page: what it asks, done by the browser.
#include "web/page_session.h"

#include "plot/plot_surface.h"

#include <emscripten/emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

// The probe's readout (web/probe.js): shown with its text, its box's size in
// CSS pixels back in `size`; or hidden.
// Told to a screen reader, or not (the flight's readout on every frame).
EM_JS(void, vrh_js_show_readout, (const char *text, int spoken, double *size), {
    const box = VrhProbe.showReadout(UTF8ToString(text), spoken !== 0);
    HEAPF64.set([box.width, box.height], size >> 3);
});
EM_JS(void, vrh_js_hide_readout, (), { VrhProbe.showReadout(""); });

// The readout's box at (left, top) CSS pixels from the canvas's corner.
EM_JS(void, vrh_js_place_readout, (double left, double top), { VrhProbe.placeReadout(left, top); });

// The menu opens where it was asked for with these items: their texts, "\n"
// between them, and per item its id and its flags (1 enabled, 2 checked, 4
// checkable, 8 a separator before it).
EM_JS(void, vrh_js_show_menu, (const char *texts, const std::int32_t *records, int count), {
    const strings = UTF8ToString(texts).split("\n");
    const items = [];
    for (let i = 0, r = records >> 2; i < count; i++, r += 2) {
        const flags = HEAP32[r + 1];
        items.push({id: HEAP32[r], text: strings[i], enabled: (flags & 1) !== 0, checked: (flags & 2) !== 0,
                    checkable: (flags & 4) !== 0, separator: (flags & 8) !== 0});
    }
    VrhProbe.showMenu(items);
});

// The animation frames: the page calls vrh_tick on each while asked.
EM_JS(void, vrh_js_want_frames, (int wanted), { VrhProbe.wantFrames(wanted !== 0); });

// A sound of interleaved 16-bit samples, played at once (the page copies
// them); or the one playing stopped.
EM_JS(void, vrh_js_play_sound, (const std::int16_t *samples, int count, int sampleRate, int channels), {
    VrhProbe.playSound(HEAP16.slice(samples >> 1, (samples >> 1) + count), sampleRate, channels);
});
EM_JS(void, vrh_js_stop_sound, (), { VrhProbe.stopSound(); });

EM_JS(void, vrh_js_session_announce, (const char *text), { Module.page.announce(UTF8ToString(text)); });

// The menu's deeds: a file's bytes downloaded under its name and media type,
// the picture (R, G, B, A bytes) downloaded as PNG under a name or, without
// one, copied, and a text or the page's address with a link copied, where
// the browser lets a page write to the clipboard.
EM_JS(void, vrh_js_download_file, (const char *name, const char *type, const char *bytes, int length), {
    VrhProbe.downloadFile(UTF8ToString(name), UTF8ToString(type), HEAPU8.slice(bytes, bytes + length));
});
EM_JS(void, vrh_js_give_picture, (const char *name, const std::uint32_t *pixels, int width, int height), {
    const bytes = new Uint8ClampedArray(HEAPU8.slice(pixels, pixels + width * height * 4).buffer);
    VrhProbe.givePicture(name ? UTF8ToString(name) : null, bytes, width, height);
});
EM_JS(void, vrh_js_copy_text, (const char *text), { VrhProbe.copyText(UTF8ToString(text)); });
EM_JS(void, vrh_js_copy_link, (const char *link), { VrhProbe.copyLink(UTF8ToString(link)); });

namespace vrh {

PageSession::PageSession(PlotSurface &surface, PictureCanvas &canvas)
    : surface_(surface), canvas_(canvas), session_(surface, *this, kOnPage)
{
    session_.SetShownWidth(surface.controlWidth());
}

ShownSize PageSession::ShowReadout(const std::string &text)
{
    double size[2] = {0, 0};
    vrh_js_show_readout(text.c_str(), 1, size);
    return {size[0], size[1]};
}

ShownSize PageSession::ShowReadoutQuietly(const std::string &text)
{
    double size[2] = {0, 0};
    vrh_js_show_readout(text.c_str(), 0, size);
    return {size[0], size[1]};
}

void PageSession::PlaceReadout(double left, double top)
{
    vrh_js_place_readout(left, top);
}

void PageSession::HideReadout()
{
    vrh_js_hide_readout();
}

void PageSession::OverlayChanged(PixelRect damage)
{
    if (const Raster *overlay = session_.overlay())
        canvas_.ShowOverlay(*overlay, damage);
}

void PageSession::WantFrames(bool wanted)
{
    vrh_js_want_frames(wanted ? 1 : 0);
}

void PageSession::PlaySound(const SampleBuffer &sound)
{
    vrh_js_play_sound(sound.samples.data(), static_cast<int>(sound.samples.size()), sound.sampleRate,
                      sound.channels);
}

void PageSession::StopSound()
{
    vrh_js_stop_sound();
}

void PageSession::Announce(const std::string &text)
{
    vrh_js_session_announce(text.c_str());
}

void PageSession::ShowMenu(const std::vector<PictureMenuEntry> &entries)
{
    std::string texts;
    std::vector<std::int32_t> records;
    for (const PictureMenuEntry &entry : entries) {
        texts += (texts.empty() ? "" : "\n") + std::string(session_.texts().Tr(entry.row->text));
        records.push_back(static_cast<std::int32_t>(entry.row->id));
        records.push_back((entry.enabled ? 1 : 0) | (entry.checked ? 2 : 0) | (entry.row->checkable ? 4 : 0) |
                          (entry.row->separatorBefore ? 8 : 0));
    }
    vrh_js_show_menu(texts.c_str(), records.data(), static_cast<int>(entries.size()));
}

void PageSession::SaveText(const FileRequest &file, const std::string &bytes)
{
    vrh_js_download_file(file.fileName, file.mediaType, bytes.data(), static_cast<int>(bytes.size()));
}

void PageSession::GivePicture(const char *name)
{
    std::int32_t width, height;
    const std::vector<std::uint32_t> &pixels = canvas_.PlainPicture(surface_, width, height);
    if (!pixels.empty())
        vrh_js_give_picture(name, pixels.data(), width, height);
}

void PageSession::SavePicture(const FileRequest &file)
{
    GivePicture(file.fileName);
}

void PageSession::CopyPicture()
{
    GivePicture(nullptr);
}

void PageSession::CopyText(const std::string &text)
{
    vrh_js_copy_text(text.c_str());
}

void PageSession::CopyLink(const std::string &link)
{
    vrh_js_copy_link(link.c_str());
}

} // namespace vrh
