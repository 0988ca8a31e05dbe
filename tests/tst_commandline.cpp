// The command line: the game opens its window only when given no arguments,
// answers --help and --version alone, and refuses everything else (Qt's own
// options included) with one line and exit status 2.

#include "desktop/commandline.h"

#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

using Action = CommandLineVerdict::Action;
// Hands argument lists to readCommandLine and checks the verdict it returns: an action, an exit
// status and the text to print. A table covers accepted and refused lists, and two further tests
// look into the help and version texts themselves. The verdict is only inspected, so no window
// opens and no process exits. Action is declared a metatype so that the table can hold it.
Q_DECLARE_METATYPE(CommandLineVerdict::Action)

class CommandLineTest : public QObject
{
    Q_OBJECT
private slots:
    void verdictOfArguments_data();
    void verdictOfArguments();
    void helpNamesEveryOptionItAccepts();
    void versionIsTheProgramNameAndVersion();
};

void CommandLineTest::verdictOfArguments_data()
{
    // The lists leave out the program's name: an empty list stands for a plain start.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("exitStatus");
    // For Refuse: the error line, exactly. For Print: a line the text starts with.
    QTest::addColumn<QString>("text");

    // Ends with the line break, so a refusal row built from it is the complete expected output.
    const QString onlyOptions = u"; the game takes only --help or --version\n"_s;
    QTest::newRow("no arguments opens the window")
        << QStringList{} << Action::Play << 0 << QString();
    QTest::newRow("--help prints the usage")
        << QStringList{u"--help"_s} << Action::Print << 0
        << u"Usage: torvenka [--help | --version]\n"_s;
    // Only the start is given here; the form of the number is checked in
    // versionIsTheProgramNameAndVersion.
    QTest::newRow("--version prints the version")
        << QStringList{u"--version"_s} << Action::Print << 0 << u"torvenka "_s;
    // Hello would be refused as well, but the error names just the first offending argument.
    QTest::newRow("Qt's -qwindowtitle does not rename the window")
        << QStringList{u"-qwindowtitle"_s, u"Hello"_s} << Action::Refuse << 2
        << u"torvenka: unknown option '-qwindowtitle'"_s + onlyOptions;
    QTest::newRow("Qt's -platform does not choose the platform")
        << QStringList{u"-platform"_s, u"offscreen"_s} << Action::Refuse << 2
        << u"torvenka: unknown option '-platform'"_s + onlyOptions;
    QTest::newRow("an unknown long option is refused")
        << QStringList{u"--foo"_s} << Action::Refuse << 2
        << u"torvenka: unknown option '--foo'"_s + onlyOptions;
    QTest::newRow("a short -h is not --help")
        << QStringList{u"-h"_s} << Action::Refuse << 2
        << u"torvenka: unknown option '-h'"_s + onlyOptions;
    // An option must match in full; the part after the equals sign is neither stripped nor
    // ignored, and the error quotes it too.
    QTest::newRow("--help with a value is refused")
        << QStringList{u"--help=all"_s} << Action::Refuse << 2
        << u"torvenka: unknown option '--help=all'"_s + onlyOptions;
    QTest::newRow("a stray word is refused")
        << QStringList{u"puzzle2"_s} << Action::Refuse << 2
        << u"torvenka: unexpected argument 'puzzle2'"_s + onlyOptions;
    // It begins with a dash but names no option, so it gets the wording for stray words.
    QTest::newRow("a lone dash is a stray word")
        << QStringList{u"-"_s} << Action::Refuse << 2
        << u"torvenka: unexpected argument '-'"_s + onlyOptions;
    QTest::newRow("an empty argument is refused")
        << QStringList{QString()} << Action::Refuse << 2
        << u"torvenka: unexpected argument ''"_s + onlyOptions;
    QTest::newRow("a Japanese word is quoted as it is")
        << QStringList{u"漢字"_s} << Action::Refuse << 2
        << u"torvenka: unexpected argument '漢字'"_s + onlyOptions;
    // A valid option does not end the reading. The error passes over --help and names extra, the
    // argument the user has to remove.
    QTest::newRow("--help followed by something else is refused for the something else")
        << QStringList{u"--help"_s, u"extra"_s} << Action::Refuse << 2
        << u"torvenka: unexpected argument 'extra'"_s + onlyOptions;
    QTest::newRow("something else before --version is refused")
        << QStringList{u"-style"_s, u"--version"_s} << Action::Refuse << 2
        << u"torvenka: unknown option '-style'"_s + onlyOptions;
    // Each is valid by itself, so there is no single argument to blame and the message names the
    // rule instead.
    QTest::newRow("--help and --version together are refused")
        << QStringList{u"--help"_s, u"--version"_s} << Action::Refuse << 2
        << u"torvenka: --help and --version stand alone"_s + onlyOptions;
    QTest::newRow("--help twice is refused")
        << QStringList{u"--help"_s, u"--help"_s} << Action::Refuse << 2
        << u"torvenka: --help and --version stand alone"_s + onlyOptions;
    // The error is one line whatever the argument holds.
    QTest::newRow("a line break or escape in an argument does not break the line")
        << QStringList{u"a\nb\x1b[2J"_s} << Action::Refuse << 2
        << u"torvenka: unexpected argument 'a?b?[2J'"_s + onlyOptions;
}

// Action and status are compared for every row, but the text by action: empty for Play, a prefix
// for Print, exact for Refuse.
void CommandLineTest::verdictOfArguments()
{
    QFETCH(QStringList, arguments);
    QFETCH(Action, action);
    QFETCH(int, exitStatus);
    QFETCH(QString, text);

    const CommandLineVerdict verdict = readCommandLine(arguments);
    QCOMPARE(verdict.action, action);
    QCOMPARE(verdict.exitStatus, exitStatus);
    switch (action) {
    case Action::Play:
        QVERIFY(verdict.text.isEmpty());
        break;
    case Action::Print:
        QVERIFY2(verdict.text.startsWith(text), qPrintable(verdict.text));
        // Without a closing line break the shell's prompt would follow on the same line.
        QVERIFY(verdict.text.endsWith(u'\n'));
        break;
    case Action::Refuse:
        QCOMPARE(verdict.text, text);
        // Guards the one-line rule apart from the wording: a row whose expected text held a second
        // line break would fail here even if the program printed just that.
        QCOMPARE(verdict.text.count(u'\n'), 1);
        break;
    }
}

// The help lists the two options, and no other, which is what a reader of
// the help can try.
void CommandLineTest::helpNamesEveryOptionItAccepts()
{
    const QString help = readCommandLine({u"--help"_s}).text;
    QStringList named;
    for (const QString &line : help.split(u'\n')) {
        // Option lines are recognised by two spaces and a dash. Trimming and taking the first word
        // leaves the bare option, without its description.
        if (line.startsWith(u"  -"))
            named << line.trimmed().section(u' ', 0, 0);
    }
    // Order counts as well as content: --help has to be listed before --version.
    QCOMPARE(named, (QStringList{u"--help"_s, u"--version"_s}));
    // Each option is fed back as the help spells it, so a listed option that the reader refuses
    // fails here.
    for (const QString &option : named)
        QCOMPARE(readCommandLine({option}).action, Action::Print);
}

// One line, the program's name and its release number, as the package and
// the metainfo give it.
void CommandLineTest::versionIsTheProgramNameAndVersion()
{
    const QString version = readCommandLine({u"--version"_s}).text;
    // The anchors hold the whole text to one line with three numbers: torvenka 1.2.3 and a line
    // break match, while torvenka 1.2 or a second line break does not. \z is used because $ would
    // also match before a final line break.
    static const QRegularExpression nameAndNumber(u"\\Atorvenka [0-9]+\\.[0-9]+\\.[0-9]+\n\\z"_s);
    QVERIFY2(nameAndNumber.match(version).hasMatch(), qPrintable(version));
}

// Creates an application object without a GUI, so these tests need no display.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "tst_commandline.moc"
