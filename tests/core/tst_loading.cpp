/*
 * Checks the wait window shown during long operations and the way it locks the rest of the
 * application. A TLoading controller holds a TFormLoading, which FormLoading() also returns while
 * the controller lives. Show disables the other windows that are visible and enabled and notes
 * them in WindowList; Close, or the controller's destructor, enables those again. The window
 * outlives its controller, hidden, and serves the next one unless its Show failed.
 */
#include "core/frmLoading.h"
#include "core/uLoading.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <memory>
#include <stdexcept>

// Tests declare their TLoading as a local, so it is destroyed before cleanup deletes the windows
// it may still have to enable.
class TestLoading : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void criarNaoMostraNada();
    void componentesDaJanela();
    void showDesabilitaECloseReabilitaExatamente();
    void showUpdateTrocaTextosSemReabilitar();
    void destruirSemCloseReabilitaJanelas();
    void janelaFechadaDuranteEsperaNaoQuebra();
    void falhaNoShowNaoDeixaJanela();
    void umaJanelaServeTodasAsOperacoes();
    void imagemDaJanela();

private:
    // Makes a top-level window that m_janelas owns; the returned pointer is good until cleanup.
    // With visivel false the window is never shown, which is how a test gets one that Show must
    // leave alone.
    QWidget *novaJanela(const QString &nome, bool visivel = true)
    {
        auto *w = new QMainWindow;
        w->setObjectName(nome);
        w->setCentralWidget(new QPushButton(QStringLiteral("Salvar"), w));
        w->resize(300, 200);
        if (visivel)
            w->show();
        m_janelas.emplace_back(w);
        return w;
    }
    std::vector<std::unique_ptr<QWidget>> m_janelas;
};

void TestLoading::init()
{
    m_janelas.clear();
}

void TestLoading::cleanup()
{
    // The step set here outlives the test that set it and would make later Shows fail. Clearing it
    // in cleanup also covers a test that stopped at a failed check.
    DefinirPassoShowLoading({});
    m_janelas.clear();
}

void TestLoading::criarNaoMostraNada()
{
    QWidget *principal = novaJanela("principal");
    {
        // Building the controller makes a window available but shows nothing and disables nothing;
        // that waits for Show. Once the block ends, FormLoading() is null again.
        TLoading loading;
        QVERIFY(FormLoading());
        QCOMPARE(FormLoading(), loading.Formulario());
        QVERIFY(!FormLoading()->isVisible());
        QVERIFY(principal->isEnabled());
    }
    QVERIFY(!FormLoading());
}

void TestLoading::componentesDaJanela()
{
    TFormLoading janela;
    TFormLoading *f = &janela;
    // Looks the parts up by object name, so renaming one fails here, and the message gives the
    // missing name.
    for (const char *nome : {"PnCentral", "PnL1", "PnL2", "PnCentro", "PnInfo", "PnTopo", "LblTitulo",
                             "LinhaSeparadoraTitulo", "PnGif", "GifAnimacao", "PnInformacao"})
        QVERIFY2(f->findChild<QWidget *>(nome), nome);
    QCOMPARE(f->size(), QSize(400, 104));
    QVERIFY(f->windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(f->PnInformacao->text(), QStringLiteral("Informação"));
    // pixelSize() is -1 for a font set in points, so these checks also require sizes given in
    // pixels.
    QCOMPARE(f->LblTitulo->font().pixelSize(), 15);
    QCOMPARE(f->PnInformacao->font().pixelSize(), 15);
    QCOMPARE(f->PnL1->width(), 8);
    QCOMPARE(f->PnL2->width(), 8);
    QCOMPARE(f->PnInfo->height(), 37);
    QCOMPARE(f->PnGif->size(), QSize(65, 65));
}

// Four windows cover the cases: two that are visible and enabled, one already disabled and one
// hidden. The first two alone may be touched, in both directions.
void TestLoading::showDesabilitaECloseReabilitaExatamente()
{
    QWidget *principal = novaJanela("principal");
    QWidget *lista = novaJanela("lista");
    QWidget *jaDesabilitada = novaJanela("jaDesabilitada");
    jaDesabilitada->setEnabled(false);
    QWidget *oculta = novaJanela("oculta", false);

    TLoading loading;
    QVERIFY(loading.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento")));
    TFormLoading *f = FormLoading();
    // The wait window is a visible top-level window too, yet it must stay enabled while the others
    // are locked.
    QVERIFY(f && f->isVisible() && f->isEnabled());
    QVERIFY(f->GifAnimacao->Ativa());
    QCOMPARE(f->LblTitulo->text(), QStringLiteral("Aguarde ..."));
    QCOMPARE(f->PnInformacao->text(), QStringLiteral("Aguarde o processamento"));
    QVERIFY(!principal->isEnabled());
    QVERIFY(!lista->isEnabled());
    QVERIFY(!jaDesabilitada->isEnabled());
    QVERIFY(oculta->isEnabled());
    // principal and lista. The list is what lets Close tell its own windows from jaDesabilitada.
    QCOMPARE(loading.WindowList.size(), 2);

    loading.Close();
    // f can still be used after Close, which hides the window without freeing it.
    QVERIFY(!f->isVisible());
    QVERIFY(!f->GifAnimacao->Ativa());
    QVERIFY(principal->isEnabled());
    QVERIFY(lista->isEnabled());
    QVERIFY(!jaDesabilitada->isEnabled()); // it was not Show's to enable
    QVERIFY(oculta->isEnabled());
    QVERIFY(loading.WindowList.isEmpty());

    // A second round works the same way with the same controller.
    QVERIFY(loading.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Copiando arquivos")));
    QVERIFY(!principal->isEnabled());
    loading.Close();
    QVERIFY(principal->isEnabled());
}

void TestLoading::showUpdateTrocaTextosSemReabilitar()
{
    QWidget *principal = novaJanela("principal");
    TLoading loading;
    QVERIFY(loading.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento")));
    const QStringList passos {"Copiando imagens (1/3)", "Convertendo imagens (2/3)", "Gravando orçamento (3/3)"};
    for (const QString &passo : passos) {
        loading.ShowUpdate(QStringLiteral("Importando produtos"), passo);
        QCOMPARE(FormLoading()->LblTitulo->text(), QStringLiteral("Importando produtos"));
        QCOMPARE(FormLoading()->PnInformacao->text(), passo);
        QVERIFY(FormLoading()->isVisible());
        QVERIFY(!principal->isEnabled());
        // ShowUpdate changes the texts and leaves the list alone. Building it again would find
        // principal already disabled and leave it out, and Close would then not enable it.
        QCOMPARE(loading.WindowList.size(), 1);
    }
    loading.Close();
    QVERIFY(principal->isEnabled());
}

void TestLoading::destruirSemCloseReabilitaJanelas()
{
    QWidget *principal = novaJanela("principal");
    try {
        TLoading loading;
        loading.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento"));
        QVERIFY(!principal->isEnabled());
        // Leaving the block by exception destroys the controller without a Close, so its
        // destructor has to enable the windows.
        throw std::runtime_error("falha no trabalho");
    } catch (const std::runtime_error &) {
    }
    QVERIFY(principal->isEnabled());
    QVERIFY(!FormLoading());
}

void TestLoading::janelaFechadaDuranteEsperaNaoQuebra()
{
    QWidget *principal = novaJanela("principal");
    // Not made with novaJanela, because the test deletes it itself and m_janelas would delete it a
    // second time.
    auto *temporaria = new QWidget;
    temporaria->show();
    TLoading loading;
    QVERIFY(loading.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento")));
    // The window dies between Show and Close, so Close must pass over an entry whose window is
    // gone and still enable principal.
    delete temporaria;
    loading.Close();
    QVERIFY(principal->isEnabled());
}

void TestLoading::falhaNoShowNaoDeixaJanela()
{
    QWidget *principal = novaJanela("principal");
    // The step runs inside Show and throws there. Show has to catch it and report the failure as
    // false.
    DefinirPassoShowLoading([](TFormLoading &) { throw std::runtime_error("animação indisponível"); });
    TLoading loading;
    QVERIFY(!loading.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento")));
    QVERIFY(!FormLoading());
    QVERIFY(!loading.Formulario());
    // Null pointers alone would not show a window that was forgotten but still alive, so the
    // application's own list is searched as well.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY2(!qobject_cast<TFormLoading *>(w), "a wait window was left behind");
    loading.ShowUpdate(QStringLiteral("Outro"), QStringLiteral("passo")); // no window: nothing happens
    // A failed Show leaves the windows disabled. The caller still has to call Close, or destroy
    // the controller, to enable them.
    QVERIFY(!principal->isEnabled());
    loading.Close();
    QVERIFY(principal->isEnabled());
}

// Building and styling the window costs more than a short load: the next operation takes the
// same one, hidden in between; a window whose Show failed is freed, never used again.
void TestLoading::umaJanelaServeTodasAsOperacoes()
{
    QWidget *principal = novaJanela("principal");
    // QPointer turns null when the window is deleted, which tells a hidden window from a freed one
    // below.
    QPointer<TFormLoading> primeira;
    {
        TLoading loading;
        primeira = loading.Formulario();
        QVERIFY(loading.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento")));
    }
    QVERIFY(primeira);
    QVERIFY(!primeira->isVisible());
    // The window still exists, but without a controller FormLoading() does not give it out.
    QVERIFY(!FormLoading());
    QVERIFY(principal->isEnabled());
    {
        TLoading loading;
        QCOMPARE(loading.Formulario(), primeira.data());
        QVERIFY(loading.Show(QStringLiteral("Salvando"), QStringLiteral("Gravando os itens")));
        QCOMPARE(primeira->PnInformacao->text(), QStringLiteral("Gravando os itens"));
        // Set after a good Show, so it is a window already in use twice that fails on its next
        // Show.
        DefinirPassoShowLoading([](TFormLoading &) { throw std::runtime_error("animação indisponível"); });
        loading.Close();
        QVERIFY(!loading.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento")));
    }
    // The failed window was freed and not kept for reuse, so the next controller has to get a new
    // one.
    QVERIFY(!primeira);
    DefinirPassoShowLoading({});
    TLoading outra;
    QVERIFY(outra.Formulario());
    QVERIFY(outra.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento")));
    QVERIFY(!principal->isEnabled());
    outra.Close();
    QVERIFY(principal->isEnabled());
}

void TestLoading::imagemDaJanela()
{
    TLoading loading;
    QVERIFY(loading.Show(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde o processamento")));
    TFormLoading *f = FormLoading();
    // QTRY_VERIFY runs the event loop while it waits, without which the timer could not fire.
    QTRY_VERIFY(f->GifAnimacao->Quadro() > 0); // the timer moves the picture on
    const QImage img = f->grab().toImage();
    // grab() gives device pixels, so this size and the pixel positions below hold at a scale
    // factor of 1.
    QCOMPARE(img.size(), QSize(400, 104));
    QVERIFY(img.save(PastaSaidaTestes() + QStringLiteral("/frmLoading.png")));
    // White window, with the title and the spinner drawn on it.
    QCOMPARE(QColor(img.pixel(200, 20)).lightness() > 0, true);
    // Near the lower right corner of the 400 by 104 window, where the plain background is
    // expected.
    QCOMPARE(QColor(img.pixel(390, 95)), QColor(Qt::white));
    loading.ShowUpdate(QStringLiteral("Salvando orçamento"), QStringLiteral("Gravando os itens do quadro QGBT-01"));
    QVERIFY(f->grab().save(PastaSaidaTestes() + QStringLiteral("/frmLoading_atualizado.png")));
    loading.Close();
}

TAVOLITE_TEST_MAIN(TestLoading)
#include "tst_loading.moc"
