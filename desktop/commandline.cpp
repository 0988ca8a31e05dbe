#include "desktop/commandline.h"

using namespace Qt::StringLiterals;

namespace {

// Exit status for a command line the game does not take, as most
// command-line programs use it for usage errors.
constexpr int usageError = 2;

const QString helpOption = u"--help"_s;
const QString versionOption = u"--version"_s;

QString helpText()
{
    return u"Usage: torvenka [--help | --version]\n"
           "Torvenka (トルヴェンカ) is a puzzle game: place the nine characters of a\n"
           "Japanese proverb in a 9x9 grid so that each stands once in every row, every\n"
           "column and every 3x3 block. Start it without arguments to play.\n"
           "\n"
           "  --help     print this help and exit\n"
           "  --version  print the version and exit\n"
           "\n"
           "See torvenka(6) for how to play.\n"_s;
}

// An argument as it is quoted in the error line: anything that would break
// the line or the terminal (line breaks, escapes) shows as '?'.
QString quoted(const QString &argument)
{
    QString shown = argument;
    for (QChar &c : shown) {
        if (!c.isPrint())
            c = u'?';
    }
    return u'\'' + shown + u'\'';
}

CommandLineVerdict refuse(const QString &reason)
{
    return {CommandLineVerdict::Action::Refuse,
            u"torvenka: "_s + reason + u"; the game takes only --help or --version\n"_s,
            usageError};
}

} // namespace

CommandLineVerdict readCommandLine(const QStringList &arguments)
{
    if (arguments.isEmpty())
        return {};
    if (arguments == QStringList{helpOption})
        return {CommandLineVerdict::Action::Print, helpText(), 0};
    if (arguments == QStringList{versionOption})
        return {CommandLineVerdict::Action::Print, u"torvenka " TORVENKA_VERSION "\n"_s, 0};

    for (const QString &argument : arguments) {
        if (argument == helpOption || argument == versionOption)
            continue;
        if (argument.size() > 1 && argument.startsWith(u'-'))
            return refuse(u"unknown option "_s + quoted(argument));
        return refuse(u"unexpected argument "_s + quoted(argument));
    }
    return refuse(u"--help and --version stand alone"_s);
}
