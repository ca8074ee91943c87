#include "core/forms/frmAnimado.h"
#include "tests/support/MainTeste.h"

#include <QKeyEvent>
#include <QTimer>

// The fade is driven step by step (TmrFadeTimer), never by waiting on the timer.
class TestFrmAnimado : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void abreTransparenteEClareiaEm85Passos()
    {
        TFormAnimado f;
        f.show();
        QCOMPARE(f.Alpha(), 0);
        QCOMPARE(f.FadeType(), ftIn);
        QVERIFY(f.TmrFade->isActive());
        QCOMPARE(f.TmrFade->interval(), 1);
        for (int i = 0; i < 84; ++i)
            f.TmrFadeTimer();
        QCOMPARE(f.Alpha(), 252);
        f.TmrFadeTimer();
        QCOMPARE(f.Alpha(), 255);
        QVERIFY(f.TmrFade->isActive());
        f.TmrFadeTimer(); // opaque: the fade-in ends
        QCOMPARE(f.Alpha(), 255);
        QVERIFY(!f.TmrFade->isActive());
        QVERIFY(f.isVisible());
    }

    // The first close never closes by itself: it fades out from 255 in steps of 5 and closes at 0.
    void primeiroFecharApenasEsmaece()
    {
        TFormAnimado f;
        f.show();
        for (int i = 0; i < 86; ++i)
            f.TmrFadeTimer();
        QVERIFY(!f.close());
        QVERIFY(f.isVisible());
        QCOMPARE(f.FadeType(), ftOut);
        QCOMPARE(f.Alpha(), 255);
        QVERIFY(f.TmrFade->isActive());
        QList<int> passos;
        for (int i = 0; i < 51; ++i) {
            f.TmrFadeTimer();
            passos << f.Alpha();
        }
        QCOMPARE(passos.first(), 250);
        QCOMPARE(passos.at(49), 5);
        QCOMPARE(passos.last(), 0);
        QVERIFY(f.isVisible());
        f.TmrFadeTimer(); // at 0 the window closes
        QVERIFY(!f.isVisible());
        QVERIFY(!f.TmrFade->isActive());
    }

    void escDuranteFadeInFicaOpacoEEsmaece()
    {
        TFormAnimado f;
        f.show();
        for (int i = 0; i < 10; ++i)
            f.TmrFadeTimer();
        QCOMPARE(f.Alpha(), 30);
        QTest::keyClick(&f, Qt::Key_Escape);
        QVERIFY(f.isVisible());
        QCOMPARE(f.FadeType(), ftOut);
        QCOMPARE(f.Alpha(), 255);
        f.TmrFadeTimer();
        QCOMPARE(f.Alpha(), 250);
    }

    void segundoFecharFechaNaHora_data()
    {
        QTest::addColumn<int>("passos"); // fade-out steps between the two requests
        QTest::newRow("logo em seguida") << 0;
        QTest::newRow("no meio do esmaecimento") << 20;
    }
    void segundoFecharFechaNaHora()
    {
        QFETCH(int, passos);
        TFormAnimado f;
        f.show();
        QVERIFY(!f.close());
        for (int i = 0; i < passos; ++i)
            f.TmrFadeTimer();
        QVERIFY(f.close());
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Rejected));
        QVERIFY(!f.TmrFade->isActive());
    }

    // Accept and reject go through the same question as a close.
    void aceitarTambemEsmaece()
    {
        TFormAnimado f;
        f.show();
        f.accept();
        QVERIFY(f.isVisible());
        QCOMPARE(f.FadeType(), ftOut);
        f.accept();
        QVERIFY(!f.isVisible());
        QCOMPARE(f.result(), int(QDialog::Accepted));
    }
};

TAVOLITE_TEST_MAIN(TestFrmAnimado)
#include "tst_frmanimado.moc"
