// Times the Load command of the real window (offscreen, dialog answered by
// a timer) on files of random bytes at 16 bytes per line, up to 32 MiB:
// from the click to the lines shown, progress dialog included, and the
// peak memory above what the process held before, also per character of
// text. Goals for 32 MiB: at most 5 s, at most 4 bytes a character. In the
// same run a bare QPlainTextEdit receives the same text in one call, the
// way the window once took it. Prints milliseconds, peak memory and their
// ratio.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "tests/support/ModalWatcher.h"
#include "core/DbLines.h"
#include "ui/FrmMain.h"
#include "ui/OpenDialog.h"

namespace {

// Resident and peak resident memory in KiB, from /proc/self/status.
long StatusKiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key + ":"))
            return std::stol(line.substr(key.size() + 1));
    return 0;
}

// Lets the next peak be measured from here.
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

struct Sample {
    double ms;
    double peakMiB;
};

template <class Work>
Sample Measure(Work work) {
    QCoreApplication::processEvents();
    ResetPeak();
    const long base = StatusKiB("VmRSS");
    QElapsedTimer timer;
    timer.start();
    work();
    QCoreApplication::processEvents();
    const double ms = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    return {ms, static_cast<double>(StatusKiB("VmHWM") - base) / 1024.0};
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;

    // One window for every size, as a user loads file after file. The first
    // file dialog of a process loads icons and starts watching the folder;
    // a user pays that once, so it is paid here before timing.
    TFormMain form;
    form.show();
    {
        ModalWatcher watcher;
        const Sample first = Measure([&] { form.OpenDialog1->Execute({}); });
        const Sample again = Measure([&] { form.OpenDialog1->Execute({}); });
        std::printf("file dialog alone: %.1f ms the first time, %.1f ms after\n\n", first.ms, again.ms);
    }

    std::printf("%-8s %11s %9s %9s %7s %10s %10s %6s\n", "size", "chars", "load ms", "load MiB", "B/char", "setText ms",
                "setText MiB", "ratio");
    for (const qsizetype size : {qsizetype{64} << 10, qsizetype{1} << 20, qsizetype{16} << 20, qsizetype{32} << 20}) {
        QByteArray bytes(size, Qt::Uninitialized);
        std::mt19937 rng(static_cast<unsigned>(size));
        for (auto& b : bytes)
            b = static_cast<char>(rng());
        const QString path = dir.filePath("input.bin");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != size)
            return 1;
        file.close();

        form.Memo1->Clear();
        form.Edit1->setText("16");
        ModalWatcher watcher;
        watcher.answer = path;
        const Sample load = Measure([&] { QTest::mouseClick(form.Button1, Qt::LeftButton); });
        if (form.Memo1->lineCount() != static_cast<std::uint64_t>(size / 16 + 1) || !watcher.messages.isEmpty())
            return std::fprintf(stderr, "the Load command did not show the file\n"), 1;
        const double chars = static_cast<double>(form.Memo1->Buffer().Size());
        form.Memo1->Clear();

        Sample widget{};
        {
            orvant::DbLineWriter writer(16);
            std::string latin1;
            writer.Append(
                {reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::size_t>(bytes.size())},
                latin1);
            writer.Finish(latin1);
            const QString text = QString::fromLatin1(latin1.data(), static_cast<qsizetype>(latin1.size()));
            latin1 = {};
            QPlainTextEdit edit;
            edit.resize(617, 257);
            edit.show();
            widget = Measure([&] { edit.setPlainText(text); });
        }
        std::printf("%-8s %11.0f %9.1f %9.1f %7.2f %10.1f %10.1f %6.2f\n",
                    size >= (1 << 20) ? (std::to_string(size >> 20) + " MiB").c_str()
                                      : (std::to_string(size >> 10) + " KiB").c_str(),
                    chars, load.ms, load.peakMiB, load.peakMiB * 1024 * 1024 / chars, widget.ms, widget.peakMiB,
                    load.ms / widget.ms);
    }
    return 0;
}
