#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <cstdio>
#include <string>
#include <vector>

#include "app/frame/DaltrixApp.h"
#include "app/frame/MainFrame.h"
#include "export/OutputFile.h"
#include "view/DaltrixView.h"

// Takes a picture of the program's window for the README, in Japanese whatever
// the locale and the settings: the file opened and shown whole, as Home shows
// it, or zoomed in about a pixel, the pointer resting at the centre, then the
// window saved as PNG (OUT as daltrix-render's -o takes it: "-" is standard
// output, a device is written as it is), with any reference layers named
// before the file under the map.
//     daltrix-window-shot [--layer LAYER]... OUT.png FILE [X Y ZOOMS]
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    std::vector<std::string> daltrixArguments{argv[0]};
    while (arguments.size() > 2 && arguments[1] == QStringLiteral("--layer")) {
        daltrixArguments.insert(daltrixArguments.end(), {"--layer", arguments[2].toStdString()});
        arguments.remove(1, 2);
    }
    if (arguments.size() != 3 && arguments.size() != 6) {
        std::fprintf(stderr, "usage: daltrix-window-shot [--layer LAYER]... OUT.png FILE [X Y ZOOMS]\n");
        return 2;
    }
    daltrixArguments.insert(daltrixArguments.end(), {"--language", "ja", arguments[2].toStdString()});
    CDaltrixApp app(daltrixArguments);
    if (!app.InitInstance())
        return 1;
    auto* frame = static_cast<CMainFrame*>(app.GetMainWnd());
    frame->resize(960, 640);
    QTimer::singleShot(500, [&] {
        auto* view = frame->GetActiveView();
        const QPoint centre(view->width() / 2, view->height() / 2);
        if (arguments.size() == 3) {
            view->OnViewWholeDrawing();
        } else {
            // The first click brings the pixel to the centre; the next ones zoom there.
            QPoint pixel(arguments[3].toInt(), arguments[4].toInt());
            for (int zoom = 0; zoom < arguments[5].toInt(); ++zoom, pixel = centre)
                view->ZoomAt(pixel.x(), pixel.y(), view->GetPlacement().FinerScale());
        }
        QMouseEvent move(QEvent::MouseMove, centre, view->mapToGlobal(centre), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
        QApplication::sendEvent(view, &move);
    });
    QTimer::singleShot(1500, [&] {
        COutputFile out(arguments[1]);
        const bool saved = out.Open() && frame->grab().save(&out.Device(), "PNG") && out.Commit();
        if (!saved)
            std::fprintf(stderr, "daltrix-window-shot: cannot write %s: %s\n", out.Name().toLocal8Bit().constData(),
                         out.ErrorString().toLocal8Bit().constData());
        QApplication::exit(saved ? 0 : 1);
    });
    return QApplication::exec();
}
