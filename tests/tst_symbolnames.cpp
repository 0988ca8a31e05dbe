// How the symbols sound: a listener must tell each puzzle's nine apart, in
// a voice that cannot read kanji too.

#include "puzzles/puzzlebook.h"
#include "speech/symbolnames.h"
#include "testsupport.h"

#include <QTest>

using namespace Qt::StringLiterals;
using PuzzleBook::SymbolSet;

Q_DECLARE_METATYPE(PuzzleBook::SymbolSet)

namespace {

// What a voice that reads kana alike in either script and skips kanji
// says: katakana folded to hiragana, kanji dropped.
QString asAKanaOnlyVoiceSaysIt(const std::u16string &name)
{
    QString heard;
    for (char16_t c : name) {
        if (c >= u'\u4E00' && c <= u'\u9FFF')
            continue;
        heard += QChar(c >= u'\u30A1' && c <= u'\u30F6' ? char16_t(c - 0x60) : c);
    }
    return heard;
}

} // namespace

class SpokenNamesTest : public QObject
{
    Q_OBJECT
private slots:
    void nineSymbolsSoundDifferent_data();
    void nineSymbolsSoundDifferent();
    void kanjiAreReadAsInTheProverb_data();
    void kanjiAreReadAsInTheProverb();
};

void SpokenNamesTest::nineSymbolsSoundDifferent_data()
{
    QTest::addColumn<SymbolSet>("set");
    QTest::newRow("puzzle 1's symbols, where さ and サ both appear") << SymbolSet::Puzzle1;
    QTest::newRow("puzzle 2's symbols") << SymbolSet::Puzzle2;
}

void SpokenNamesTest::nineSymbolsSoundDifferent()
{
    QFETCH(SymbolSet, set);
    QStringList heard;
    for (char16_t symbol : PuzzleBook::symbolCharacters(set))
        heard << asAKanaOnlyVoiceSaysIt(spokenSymbolName(symbol));
    for (int i = 0; i < heard.size(); ++i)
        for (int j = i + 1; j < heard.size(); ++j)
            QVERIFY2(heard[i] != heard[j], qPrintable(u"symbols %1 and %2 both sound like \"%3\""_s.arg(i + 1)
                                                           .arg(j + 1)
                                                           .arg(heard[i])));
}

void SpokenNamesTest::kanjiAreReadAsInTheProverb_data()
{
    QTest::addColumn<QString>("proverb");
    QTest::addColumn<QString>("reading");
    QTest::newRow("暑さ寒さも彼岸まで") << u"暑さ寒さも彼岸まで"_s << u"あつささむさもひがんまで"_s;
    QTest::newRow("笑う門には福来たる") << u"笑う門には福来たる"_s << u"わらうかどにはふくきたる"_s;
}

// Each kanji read as it is in its proverb, the kana as written, read the
// proverb aloud.
void SpokenNamesTest::kanjiAreReadAsInTheProverb()
{
    QFETCH(QString, proverb);
    QFETCH(QString, reading);
    QString read;
    for (QChar c : proverb) {
        const std::u16string_view kanji = kanjiReading(c.unicode());
        read += kanji.empty() ? QString(c) : QString::fromUtf16(kanji.data(), qsizetype(kanji.size()));
    }
    COMPARE_TEXT(read, reading);
}

QTEST_APPLESS_MAIN(SpokenNamesTest)
#include "tst_symbolnames.moc"
