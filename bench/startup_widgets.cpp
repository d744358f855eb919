// The fair yardstick for the program's start: a plain Qt 6 Widgets window
// with the main window's kinds and numbers of widgets (a menu bar with one
// item, a scrolled client area, fourteen labels, two line edits, four push
// buttons and an image widget that has nothing to show yet), at the same
// places, with the same texts, face and sizes. Nothing of the program itself:
// no model, no picture, no About window, no window-frame keeping.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>

namespace {

QFont Face(int pixels, bool bold = false)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Shows an image once there is one; at start there is none.
class ImageWidget : public QWidget {
public:
    using QWidget::QWidget;
    QImage image;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (image.isNull())
            return;
        QPainter(this).drawImage(0, 0, image);
    }
};

struct Label {
    int x, y;
    const char *text;
    int pixels;
    bool bold;
    QColor colour;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(Face(13));
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Rovnoměrně zrychlený pohyb"));
    window.menuBar()->addAction(QStringLiteral("O programu"));

    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto *client = new QWidget;
    client->setMinimumSize(769, 505);
    scroll->setWidget(client);
    window.setCentralWidget(scroll);

    const QColor plain, blue(0, 0, 255), red(255, 0, 0);
    const Label labels[] = {
        {224, 0, "Vrh svisle vzhůru bez odporu prostředí a s odporem prostředí", 19, false, blue},
        {232, 24, "(v0 - počáteční rychlost, k - koeficient odporu prostředí, k = 0 - bez odporu prostředí)", 13, false,
         plain},
        {8, 67, "Zadejte v0", 16, false, plain},
        {136, 67, "m/s", 16, false, plain},
        {8, 120, "Zadejte k", 16, false, plain},
        {32, 176, "Bez odporu prostředí:", 13, false, blue},
        {40, 202, "t_v =", 16, false, plain},
        {88, 203, "", 16, true, red},
        {136, 202, "s", 16, false, plain},
        {8, 232, " h_max =", 16, false, plain},
        {88, 233, "", 16, true, red},
        {136, 233, "m", 16, false, plain},
    };
    for (const Label &l : labels) {
        auto *label = new QLabel(QString::fromUtf8(l.text), client);
        label->setFont(Face(l.pixels, l.bold));
        if (l.colour.isValid()) {
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, l.colour);
            label->setPalette(palette);
        }
        label->move(l.x, l.y);
        label->adjustSize();
    }
    for (QRect r : {QRect(88, 64, 41, 28), QRect(88, 120, 57, 28)}) {
        auto *edit = new QLineEdit(r.width() < 50 ? QStringLiteral("10") : QStringLiteral("0.008"), client);
        edit->setFont(Face(16));
        edit->setGeometry(r);
    }
    const struct {
        QRect at;
        const char *text;
    } buttons[] = {{{8, 304, 73, 33}, "Kreslení"},
                   {{8, 360, 105, 33}, "Nové zadání"},
                   {{8, 416, 73, 33}, "Mazání"},
                   {{8, 472, 65, 33}, "Konec"}};
    for (const auto &b : buttons) {
        auto *button = new QPushButton(QString::fromUtf8(b.text), client);
        button->setFont(Face(13, true));
        button->setGeometry(b.at);
    }
    auto *image = new ImageWidget(client);
    image->setGeometry(184, 64, 585, 441);

    window.move(5, 3);
    window.resize(796, 567);
    window.show();
    return application.exec();
}
