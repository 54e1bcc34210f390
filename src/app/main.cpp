#include <QApplication>

#include "DaltrixApp.h"

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    CDaltrixApp app(QApplication::arguments());
    return app.Run();
}
