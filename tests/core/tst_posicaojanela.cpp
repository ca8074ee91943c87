/*
 * Checks where dialogs open: centred on the visible window, centred on the screen when there is no
 * window or it is about to be maximised, and maximised themselves when they would not fit.
 * CentralizarNaJanelaVisivel places a dialog at the moment of the call, so the tests give the
 * dialog its size first. CentralizarAoMostrar is called before show() and takes effect when the
 * dialog appears.
 */
#include "core/uFormularioModal.h"
#include "core/uPosicaoJanela.h"
#include "tests/support/MainTeste.h"

#include <QDialog>
#include <QScreen>

namespace {

// Window frames may add a few pixels on one side.
bool Perto(const QPoint &a, const QPoint &b)
{
    // Each axis is judged alone: a gap of (12, 12) passes, one of (13, 0) does not.
    return qAbs(a.x() - b.x()) <= 12 && qAbs(a.y() - b.y()) <= 12;
}

// As a macro it reports a failure at the calling line and returns from the test itself. The
// arguments are evaluated several times, so they must have no side effects.
#define QVERIFY_PERTO(a, b)                                                                                            \
    QVERIFY2(Perto((a), (b)),                                                                                          \
             qPrintable(QStringLiteral("(%1,%2) != (%3,%4)").arg((a).x()).arg((a).y()).arg((b).x()).arg((b).y())))

} // namespace

class TestPosicaoJanela : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void centraNaJanelaNormal();
    void centraNaTelaQuandoMaximizadaAntesDoGerenciador();
    void semJanelaCentraNaTela();
    void aoMostrar();
    void maiorQueATelaAbreMaximizada_data();
    void maiorQueATelaAbreMaximizada();
};

void TestPosicaoJanela::centraNaJanelaNormal()
{
    QWidget principal;
    principal.setGeometry(40, 30, 500, 360);
    principal.show();
    QDialog dialogo(&principal);
    dialogo.resize(200, 100);
    CentralizarNaJanelaVisivel(&dialogo);
    QVERIFY_PERTO(dialogo.frameGeometry().center(), principal.frameGeometry().center());
}

void TestPosicaoJanela::centraNaTelaQuandoMaximizadaAntesDoGerenciador()
{
    // The window asked to be maximised, but still has its old size: the first dialog of the run
    // opens in the middle of what the user is about to see, not of the old size.
    QWidget principal;
    principal.setGeometry(0, 0, 300, 200);
    principal.show();
    principal.setWindowState(Qt::WindowMaximized);
    // These two checks pin the in-between state the test needs: flagged as maximised, yet still
    // 300 x 200.
    QVERIFY(principal.isMaximized());
    QCOMPARE(principal.size(), QSize(300, 200));
    QDialog dialogo(&principal);
    dialogo.resize(200, 100);
    CentralizarNaJanelaVisivel(&dialogo);
    QVERIFY_PERTO(dialogo.frameGeometry().center(), principal.screen()->availableGeometry().center());
}

void TestPosicaoJanela::semJanelaCentraNaTela()
{
    QDialog dialogo;
    dialogo.resize(200, 100);
    // With no parent the reference is whatever window is active, possibly none; the expected
    // centre below is taken from the same call.
    QCOMPARE(JanelaDeReferencia(&dialogo), QApplication::activeWindow());
    CentralizarNaJanelaVisivel(&dialogo);
    QVERIFY_PERTO(dialogo.frameGeometry().center(), AreaJanelaVisivel(QApplication::activeWindow()).center());
}

void TestPosicaoJanela::aoMostrar()
{
    // A dialog whose size is only known when it is shown is placed then.
    QWidget principal;
    principal.setGeometry(60, 50, 600, 400);
    principal.show();
    QDialog dialogo(&principal);
    CentralizarAoMostrar(&dialogo);
    CentralizarAoMostrar(&dialogo); // once is enough
    // The size changes after the request to centre, so a position worked out from the earlier size
    // would miss.
    dialogo.setFixedSize(240, 120);
    dialogo.show();
    QVERIFY_PERTO(dialogo.frameGeometry().center(), principal.frameGeometry().center());
}

void TestPosicaoJanela::maiorQueATelaAbreMaximizada_data()
{
    QTest::addColumn<QSize>("excesso"); // over the screen's free area; negative: room to spare
    QTest::addColumn<bool>("fixa");
    QTest::addColumn<bool>("maximizada");
    QTest::newRow("cabe") << QSize(-200, -200) << false << false;
    QTest::newRow("cabe de tamanho fixo") << QSize(-200, -200) << true << false;
    // One side over the limit is enough: 300 narrower but 100 taller still opens maximised.
    QTest::newRow("alta demais") << QSize(-300, 100) << false << true;
    QTest::newRow("larga demais") << QSize(50, -300) << false << true;
    QTest::newRow("de tamanho fixo alta demais") << QSize(-300, 100) << true << true;
}

void TestPosicaoJanela::maiorQueATelaAbreMaximizada()
{
    QFETCH(QSize, excesso);
    QFETCH(bool, fixa);
    QWidget principal;
    principal.setGeometry(60, 50, 400, 300);
    principal.show();
    QDialog dialogo(&principal);
    const QRect tela = principal.screen()->availableGeometry();
    // Derived from the actual screen: with a free area of 800 x 800, (-300, 100) gives 500 x 900.
    const QSize tamanho = tela.size() + excesso;
    if (fixa)
        dialogo.setFixedSize(tamanho);
    else
        dialogo.resize(tamanho);
    CentralizarAoMostrar(&dialogo);
    dialogo.show();
    // State and frame can still change while the window is being shown, so they are read after it
    // is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&dialogo));
    // QTEST looks up the expected value in the named data column, which is why that column has no
    // QFETCH.
    QTEST(dialogo.isMaximized(), "maximizada");
    QVERIFY2(tela.contains(dialogo.frameGeometry()),
             qPrintable(QStringLiteral("%1,%2 %3x%4")
                            .arg(dialogo.frameGeometry().x())
                            .arg(dialogo.frameGeometry().y())
                            .arg(dialogo.frameGeometry().width())
                            .arg(dialogo.frameGeometry().height())));
}

TAVOLITE_TEST_MAIN(TestPosicaoJanela)
#include "tst_posicaojanela.moc"
