// The probe and the context menu of the desktop's picture: the pointer and,
// with the picture focused, the arrow keys put a marker on a step of a curve
// shown (form/probe.h), drawn over the picture with its readout beside it;
// right click or the Menu key offers the curves' data and the picture, to a
// file or the clipboard.
#pragma once

#include "form/picture_description.h"
#include "form/probe.h"

#include <QObject>
#include <QString>

#include <vector>

class QLabel;
class QMenu;
class QAction;

namespace vrh {

class ImageControl;

class PictureProbe : public QObject {
    Q_OBJECT
public:
    // Takes over the control's pointer, keys and context menu; the control
    // outlives it.
    explicit PictureProbe(ImageControl *control);

    // The curves shown changed: the marker goes.
    void SetCurves(const std::vector<CurveAccount> &curves);
    // The language of the readout, the menu, the file dialogs and the data's
    // header lines: the form's catalogue, which outlives the probe; Czech
    // until set.
    void SetTexts(const Catalogue &texts);

    const Probe &probe() const { return probe_; }
    // The readout beside the marker, hidden without one; its accessible name
    // is its text, so a screen reader hears each new one.
    QLabel *readout() const { return readout_; }
    QMenu *menu() const { return menu_; }
    QAction *saveDataAction;
    QAction *savePictureAction;
    QAction *copyPictureAction;
    QAction *copyDataAction;

    // The data (CurvesCsvFile) or the picture as shown, without the marker,
    // as PNG at the screen's pixels; false when the file could not be
    // written.
    bool SaveData(const QString &path) const;
    bool SavePicture(const QString &path) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Changed(bool changed);
    // The control's logical pixels per picture pixel: 1, but in a window
    // fitted to a screen too small for it.
    double LogicalPerPicturePixel() const;
    void ShowMenu(QPoint at);
    void AskAndSave(const char *caption, const char *fileName, const char *fileType,
                    bool (PictureProbe::*save)(const QString &) const);
    void CopyPicture() const;
    void CopyData() const;

    const Catalogue &texts() const { return texts_ ? *texts_ : czech_; }

    ImageControl *control_;
    Catalogue czech_;
    const Catalogue *texts_ = nullptr;
    std::vector<CurveAccount> curves_;
    Probe probe_;
    QLabel *readout_;
    QMenu *menu_;
};

} // namespace vrh
