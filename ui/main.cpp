#include <QApplication>
#include <QIcon>

#include "ui/Application.h"
#include "ui/FrmMain.h"
#include "ui/Settings.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The icon of the window and its task-bar entry, and the desktop entry
    // that Wayland compositors match the window with.
    QIcon icon;
    for (const char* size : {"16", "32", "48", "256"})
        icon.addFile(QStringLiteral(":/icons/%1.png").arg(QLatin1String(size)));
    QApplication::setWindowIcon(icon);
    QGuiApplication::setDesktopFileName(QStringLiteral("hu.orvant.Konverter"));
    try {
        // The choices of the last run, kept in the user's settings file.
        orvant::QtChoiceStore choices;
        TFormMain form(nullptr, &choices);
        FormMain = &form;
        form.show();
        // "orvant FILE", as "Open with" starts it: the file loaded at once,
        // an error in the usual box over the open window. (QApplication has
        // taken its own options out of argv.)
        if (argc > 1)
            orvant::Guarded([&] { form.OpenFile(argv[1]); })();
        QApplication::exec();
    } catch (...) {
        // What escaped the event loop: shown, and the program ends normally.
        orvant::ShowCurrentException();
    }
    return 0;
}
