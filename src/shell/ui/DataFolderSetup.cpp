/*
 * Settles which folder the program works in and remembers a newly chosen one. ResolveDataFolder
 * gathers facts from the option, the current folder and the settings and leaves the decision to
 * ChooseDataFolder; the user is asked only when that answers Ask. The question goes through the
 * ask callback, whose signature AskDataFolder fits, so the logic does not depend on a message box.
 * DefaultProposedFolder works out a folder to propose.
 */
#include "shell/ui/DataFolderSetup.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>

#include "shell/DataFolder.h"

namespace dorkat {

namespace {
std::string Std(const QString& s) { return s.toStdString(); }
QString Q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

std::optional<QString> ResolveDataFolder(const std::optional<QString>& dirOption, const QString& currentFolder,
                                         const QString& proposed, bool mayAsk, QSettings& settings,
                                         const AskFolder& ask) {
    DataFolderFacts facts;
    if (dirOption) facts.dirOption = Std(*dirOption);
    facts.currentFolder = Std(currentFolder);
    std::vector<std::string> names;
    // entryList leaves hidden files out unless told otherwise; subfolders are not listed, so they
    // do not count as program files.
    for (const QString& n : QDir(currentFolder).entryList(QDir::Files | QDir::Hidden)) names.push_back(Std(n));
    facts.currentHoldsProgramFiles = HoldsProgramFiles(names);
    const QString remembered = settings.value(QLatin1String(DataFolderKey)).toString();
    if (!remembered.isEmpty()) {
        facts.remembered = Std(remembered);
        // Kept apart from the path itself, so that a remembered folder that has gone can be told
        // from a first start.
        facts.rememberedExists = QDir(remembered).exists();
    }
    facts.proposed = Std(proposed);

    const DataFolderChoice choice = ChooseDataFolder(facts, mayAsk);
    // A folder settled without asking is returned as it is: it is neither created here nor written
    // to the settings.
    if (choice.from != DataFolderFrom::Ask) return Q(choice.folder);

    QString offer = Q(choice.folder);
    QString problem =
        facts.remembered ? QStringLiteral("The data folder used last, %1, is not there.").arg(offer) : QString();
    for (;;) {
        const std::optional<QString> answer = ask(offer, problem);
        // A refusal and a blank answer are treated alike, and both leave before a folder is made
        // or a setting stored.
        if (!answer || answer->trimmed().isEmpty()) return std::nullopt;
        // A relative answer counts from currentFolder: with /data as that folder, ../lists becomes
        // /lists. An absolute answer is only tidied.
        const QString folder = QDir::cleanPath(QDir(currentFolder).absoluteFilePath(answer->trimmed()));
        // mkpath also succeeds when the folder is already there. On failure the loop asks again,
        // offering the same folder with the reason.
        if (!QDir().mkpath(folder)) {
            offer = folder;
            problem = QStringLiteral("The folder %1 cannot be created. Please choose another.").arg(folder);
            continue;
        }
        // Stored only once the folder exists, so a failed choice is not remembered. The sync
        // writes it out at once instead of waiting for the settings object to do so.
        settings.setValue(QLatin1String(DataFolderKey), folder);
        settings.sync();
        return folder;
    }
}

QString DefaultProposedFolder() {
    const QString home = QDir::homePath();
    QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A documents folder that is only the home folder, or is not there, is
    // no better than the home folder itself.
    if (docs.isEmpty() || QDir(docs) == QDir(home) || !QDir(docs).exists()) docs.clear();
    return Q(ProposedDataFolder(Std(docs), Std(home)));
}

std::optional<QString> AskDataFolder(const QString& proposed, const QString& problem) {
    QString offer = proposed;
    for (;;) {
        QMessageBox box(QMessageBox::Question, QStringLiteral("Dorkat Ranking System"),
                        (problem.isEmpty() ? QString() : problem + QStringLiteral("\n\n")) +
                            QStringLiteral("Dorkat Ranking System keeps all its files in one data folder.\n\n"
                                           "Use this folder?\n\n%1\n\n"
                                           "It is created if it is not there, and used at every later start.")
                                .arg(QDir::toNativeSeparators(offer)));
        QPushButton* use = box.addButton(QStringLiteral("&Use this folder"), QMessageBox::AcceptRole);
        QPushButton* other = box.addButton(QStringLiteral("&Choose another..."), QMessageBox::ActionRole);
        box.addButton(QMessageBox::Cancel);
        box.setDefaultButton(use);
        box.exec();
        if (box.clickedButton() == use) return offer;
        // Cancel, and closing the box without a choice, both count as declining.
        if (box.clickedButton() != other) return std::nullopt;
        // The chooser opens in the parent folder, since the folder on offer may not exist yet: for
        // /a/b it opens in /a.
        const QString chosen =
            QFileDialog::getExistingDirectory(nullptr, QStringLiteral("Data folder"), QFileInfo(offer).absolutePath());
        // A cancelled chooser gives an empty string and leads back to the question; a chosen
        // folder is returned without asking again.
        if (!chosen.isEmpty()) return chosen;
    }
}

}  // namespace dorkat
