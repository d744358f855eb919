// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright (C) 2026-2027 The Vrh developers
// The desktop's picture for the page's tests: runs a sequence of the main
// window's actions through the shared FormActions with the desktop's text
// painter (Qt, offscreen) and writes the picture as a binary PPM, and on
// standard output, as JSON, the red labels, the messages and error boxes,
// the picture's state and the box of every text painted since the last
// erase in the picture's device pixels (the page's glyphs may differ inside
// those boxes, nothing else), and the texts of the About window and of the
// confirmation.
//
// Usage: desktop_picture PICTURE.ppm STEP...
//   scale=N/D         render the picture at N/D device pixels per pixel
//   v0=TEXT  k=TEXT   set a field's text
//   draw              "Kreslení" (an error becomes the error box's text)
//   new               "Nové zadání"
//   erase             "Mazání"
#include "numbers/extended.h"
#include "throw/frame.h"
#include "form/form_texts.h"
#include "form/throw_form.h"
#include "form/window_layout.h"
#include "plot/plot_surface.h"
#include "plot/render_scale.h"
#include "ui/qt_text_painter.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>
#include <exception>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace vrh;

// The main window as the actions see it, without widgets.
class TestView : public FormView {
public:
    TestView() : surface_(kPictureWidth, kPictureHeight, QtTextPainter::Instance(), kBlackRgb) {}

    std::string FieldText(Field field) const override { return fields_[Index(field)]; }
    void ClearField(Field field) override { fields_[Index(field)].clear(); }
    void SetFieldReadOnly(Field field, bool readOnly) override { readOnly_[Index(field)] = readOnly; }
    void EnterField(Field) override {}
    void ShowResult(Result result, const std::string &text) override
    {
        results_[result == Result::TimeToTop ? 0 : 1] = text;
    }
    void ShowMessage(const std::string &text) override { messages.push_back(text); }
    PlotSurface &Picture() override { return surface_; }
    void RefreshPicture() override {}
    void DescribePicture(const std::vector<std::string> &sentences) override { description = sentences; }
    void CurvesChanged(const std::vector<CurveAccount> &) override {}
    void Announce(const std::string &) override {}
    std::vector<std::string> description;

    int OuterWidth() const override { return kMainWindowLayout.outerWidth; }
    int OuterHeight() const override { return kMainWindowLayout.outerHeight; }

    void SetField(Field field, const std::string &text) { fields_[Index(field)] = text; }
    const std::string &ResultText(int index) const { return results_[index]; }
    bool ReadOnly(Field field) const { return readOnly_[Index(field)]; }

    std::vector<std::string> messages;

private:
    static int Index(Field field) { return field == Field::V0 ? 0 : 1; }

    PlotSurface surface_;
    std::string fields_[2] = {"10", "0.008"};
    std::string results_[2];
    bool readOnly_[2] = {false, false};
};

bool WritePpm(const std::string &path, const Raster *raster)
{
    std::ofstream out(path, std::ios::binary);
    if (!raster) {
        out << "P6\n0 0\n255\n";
        return bool(out);
    }
    out << "P6\n" << raster->width() << ' ' << raster->height() << "\n255\n";
    for (int y = 0; y < raster->height(); ++y) {
        for (int x = 0; x < raster->width(); ++x) {
            const Rgb p = raster->pixel(x, y);
            const char rgb[3] = {char((p >> 16) & 0xff), char((p >> 8) & 0xff), char(p & 0xff)};
            out.write(rgb, 3);
        }
    }
    return bool(out);
}

QString Q(const std::string &text) { return QString::fromStdString(text); }

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: desktop_picture PICTURE.ppm [scale=N/D|v0=TEXT|k=TEXT|draw|new|erase]...\n");
        return 2;
    }

    TestView view;
    ThrowForm form;
    for (int i = 2; i < argc; ++i) {
        const std::string step = argv[i];
        if (step.rfind("v0=", 0) == 0) {
            view.SetField(FormView::Field::V0, step.substr(3));
        } else if (step.rfind("k=", 0) == 0) {
            view.SetField(FormView::Field::K, step.substr(2));
        } else if (step == "draw") {
            try {
                form.Draw(view);
            } catch (...) {
                view.messages.push_back(ErrorBoxText(std::current_exception()));
            }
        } else if (step == "new") {
            form.NewInput(view);
        } else if (step == "erase") {
            form.Erase(view);
        } else if (step.rfind("scale=", 0) == 0) {
            int numerator = 0, denominator = 0;
            if (std::sscanf(step.c_str() + 6, "%d/%d", &numerator, &denominator) != 2) {
                std::fprintf(stderr, "desktop_picture: scale=N/D, not '%s'\n", step.c_str());
                return 2;
            }
            view.Picture().SetScale(ClampedScale(numerator, denominator));
        } else {
            std::fprintf(stderr, "desktop_picture: unknown step '%s'\n", step.c_str());
            return 2;
        }
    }

    if (!WritePpm(argv[1], view.Picture().picture())) {
        std::fprintf(stderr, "desktop_picture: cannot write %s\n", argv[1]);
        return 1;
    }
    QJsonArray boxes;
    for (const auto &drawn : view.Picture().TextsDrawn()) {
        const PixelRect &box = drawn.deviceBox;
        boxes.append(QJsonObject{{"x", box.left}, {"y", box.top}, {"width", box.right - box.left},
                                 {"height", box.bottom - box.top}, {"text", Q(drawn.text)}});
    }
    QJsonArray description;
    for (const auto &sentence : view.description)
        description.append(Q(sentence));
    QJsonArray messages;
    for (const auto &message : view.messages)
        messages.append(Q(message));
    const QJsonObject report{
        {"t_v", Q(view.ResultText(0))},
        {"h_max", Q(view.ResultText(1))},
        {"messages", messages},
        {"picture", view.Picture().picture() != nullptr},
        {"visible", view.Picture().isVisible()},
        {"v0ReadOnly", view.ReadOnly(FormView::Field::V0)},
        {"boxes", boxes},
        {"about", QString::fromUtf8(kAboutText)},
        {"question", QString::fromUtf8(kQuitQuestion)},
        {"description", description},
    };
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
