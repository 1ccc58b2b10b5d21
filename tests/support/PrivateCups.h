// A CUPS scheduler of the test's own, with one cups-pdf printer: cupsd runs on a socket, spool
// and configuration in a temporary folder, and the printer writes the PDFs it receives into that
// folder. cups-pdf reads its settings only from /etc/cups, so the printer's settings file lies
// there under the printer's own name for as long as the scheduler runs. Needs root, as cupsd
// runs the cups-pdf back end as root.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

class PrivateCups {
public:
    static QString cupsd() {
        return QStandardPaths::findExecutable(
            QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    }
    static bool installed() { return !cupsd().isEmpty(); }

    PrivateCups()
        : queue_(QStringLiteral("PressfolioPDF%1").arg(QCoreApplication::applicationPid())) {
        // The scheduler's filters run as the lp user and must reach the spool.
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                               QFile::ReadOther | QFile::ExeOther |
                                               QFile::ReadGroup | QFile::ExeGroup);
        for (const char* folder :
             {"etc/ppd", "spool/tmp", "cache", "state", "log", "out", "pdf-spool"})
            QDir(dir_.path()).mkpath(QString::fromLatin1(folder));
        write("etc/cups-files.conf",
              QStringLiteral("ServerRoot %1/etc\nRequestRoot %1/spool\nTempDir %1/spool/tmp\n"
                             "CacheDir %1/cache\nStateDir %1/state\nErrorLog %1/log/error_log\n"
                             "AccessLog %1/log/access_log\nPageLog %1/log/page_log\n"
                             "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\n"
                             "SystemGroup root\n")
                  .arg(dir_.path()));
        write("etc/cupsd.conf", QStringLiteral("Listen %1\nBrowsing No\nLogLevel warn\n"
                                               "DefaultAuthType None\n<Location />\n"
                                               "Order allow,deny\nAllow all\n</Location>\n")
                                    .arg(socket()));
        if (!writeFile(pdfSettings(),
                       QStringLiteral("Out %1/out\nAnonDirName %1/out\nSpool %1/pdf-spool\n"
                                      "Log %1/log\nLabel 1\n")
                           .arg(dir_.path()))) {
            failure_ = QStringLiteral("cannot write %1 (the test runs as root)").arg(pdfSettings());
            return;
        }
        daemon_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        daemon_.start(cupsd(),
                      {QStringLiteral("-f"), QStringLiteral("-c"), dir_.filePath("etc/cupsd.conf"),
                       QStringLiteral("-s"), dir_.filePath("etc/cups-files.conf")});
        // Looks for the scheduler's socket up to 500 times, 20 ms apart.
        for (int look = 0;
             look < 500 && !QFile::exists(socket()) && daemon_.state() != QProcess::NotRunning;
             ++look)
            QThread::msleep(20);
        if (!QFile::exists(socket())) {
            failure_ = QStringLiteral("cupsd did not start");
            return;
        }
        QString errors;
        if (!command(QStringLiteral("lpadmin"),
                     {QStringLiteral("-p"), queue_, QStringLiteral("-E"), QStringLiteral("-v"),
                      QStringLiteral("cups-pdf:/") + queue_, QStringLiteral("-P"),
                      QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd"),
                      QStringLiteral("-o"), QStringLiteral("PageSize=Letter"),
                      // cups-pdf takes PostScript; poppler's pdftops loses the Unicode of the
                      // text on the way, pdftocairo keeps it, so the PDF that arrives can be read.
                      QStringLiteral("-o"), QStringLiteral("pdftops-renderer-default=pdftocairo")},
                     &errors))
            failure_ = QStringLiteral("lpadmin failed: ") + errors;
    }

    ~PrivateCups() {
        if (daemon_.state() != QProcess::NotRunning) {
            daemon_.terminate();
            if (!daemon_.waitForFinished(10000)) {
                daemon_.kill();
                daemon_.waitForFinished();
            }
        }
        QFile::remove(pdfSettings());
    }

    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // Empty once the scheduler runs with its printer.
    const QString& failure() const { return failure_; }
    QString socket() const { return dir_.filePath("cups.sock"); }
    const QString& queue() const { return queue_; }
    QProcessEnvironment environment() const {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("CUPS_SERVER"), socket());
        return environment;
    }

    // Runs a CUPS command against this scheduler.
    bool command(const QString& program, const QStringList& arguments,
                 QString* errors = nullptr) const {
        QProcess process;
        process.setProcessEnvironment(environment());
        process.start(program, arguments);
        const bool ended = process.waitForFinished(30000);
        if (errors)
            *errors = QString::fromLocal8Bit(process.readAllStandardError());
        return ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    // Waits until the printer has no job left and returns the PDFs it wrote, by name; asks the
    // scheduler up to `looks` times, a tenth of a second apart.
    QStringList printedPdfs(int looks = 600) const {
        for (int look = 0; look < looks; ++look) {
            QProcess lpstat;
            lpstat.setProcessEnvironment(environment());
            lpstat.start(QStringLiteral("lpstat"), {QStringLiteral("-o"), queue_});
            lpstat.waitForFinished(30000);
            const QStringList pdfs =
                QDir(dir_.filePath("out"))
                    .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
            if (lpstat.readAllStandardOutput().trimmed().isEmpty() && !pdfs.isEmpty()) {
                QStringList paths;
                for (const QString& name : pdfs)
                    paths << dir_.filePath("out/" + name);
                return paths;
            }
            QThread::msleep(100);
        }
        return {};
    }

private:
    QString pdfSettings() const { return QStringLiteral("/etc/cups/cups-pdf-%1.conf").arg(queue_); }
    void write(const char* name, const QString& text) { writeFile(dir_.filePath(name), text); }
    static bool writeFile(const QString& path, const QString& text) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) == text.toUtf8().size();
    }

    QTemporaryDir dir_;
    QString queue_;
    QString failure_;
    QProcess daemon_;
};
