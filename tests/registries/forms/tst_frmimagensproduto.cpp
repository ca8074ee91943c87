/*
 * Drives the product form through its picture sources (local file, web address, shared library and
 * default picture) and tests the URL dialog and the image library on their own. The form tests
 * queue the answer for the coming dialog, then call the menu handler, which opens that dialog and
 * consumes the answer. They then look at what the form holds pending in Imagem(), and often save
 * and compare the stored reference with the files in the picture folder. A picked picture stays
 * pending until the save, so the checks before and after the Save click prove different things.
 * Downloads come from a local test server whose status and body are set first.
 */
#include "core/frmLoading.h"
#include "core/uKVHelpers.h"
#include "core/uLoading.h"
#include "platform/Database.h"
#include "registries/forms/frmBaixarImagemURL.h"
#include "registries/forms/frmBibliotecaImagens.h"
#include "registries/forms/frmCadProduto.h"
#include "registries/uImagemProduto.h"
#include "tests/registries/forms/ProdutoFormTeste.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"
#include "tests/support/ServidorHttpTeste.h"

#include <QBuffer>
#include <QClipboard>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QToolButton>

namespace {

// Status and IDProduto have to be in place before show(), since tests read the loaded picture as
// soon as this returns. The id stays 0 for a new product; the form holds the real one after the
// save.
std::unique_ptr<TFormCadProduto> AbrirProduto(TCVModoSalvar status, int id = 0)
{
    auto f = std::make_unique<TFormCadProduto>();
    f->Status = status;
    f->IDProduto = id;
    f->show();
    return f;
}

// Reads the column straight from the database, so it shows what a save stored and not what the
// form still holds in memory.
QString Referencia(int id)
{
    return ValorSQL(QStringLiteral("SELECT imgReferencia FROM tb_Prod_Servico WHERE ID = %1").arg(id)).toString();
}

// Encodes a one-colour picture in memory, ready to be the body of a server answer. The format is
// given separately from any file name, so the bytes are real PNG or JPG data whatever address they
// are served under.
QByteArray BytesImagem(int largura, int altura, const char *formato)
{
    QImage img(largura, altura, QImage::Format_RGB32);
    // A new QImage has undefined pixels until it is filled.
    img.fill(QColor(20, 120, 200));
    QByteArray dados;
    QBuffer b(&dados);
    b.open(QIODevice::WriteOnly);
    img.save(&b, formato);
    return dados;
}

// Every file now in the temporary folder.
QStringList ArquivosTemporarios()
{
    QStringList r;
    // Without the Subdirectories flag the iterator stays in the top folder, and QDir::Files leaves
    // out directories.
    QDirIterator it(DiretorioSistema(dsTemp), QDir::Files);
    while (it.hasNext())
        r << QFileInfo(it.next()).fileName();
    return r;
}

// Answers the next URL dialog with that address (a valid one confirms it by itself).
void ResponderURL(const QString &endereco)
{
    // The address is captured by value because the lambda runs later, when the dialog opens, and
    // by then this function has returned.
    Modais().Responder([endereco](QDialog &d) {
        // A cast to a reference throws if some other dialog opens, so a wrong dialog cannot pass
        // unnoticed.
        auto &u = dynamic_cast<TFormBaixarImagemURL &>(d);
        u.EdtUrlImagem->setText(endereco);
        // When setText has already accepted the dialog, a second confirmation by the button is
        // left out.
        if (u.result() != QDialog::Accepted)
            u.BtnOK->click();
    });
}

} // namespace

// The picture sources of the product form, the URL dialog and the image library.
class TestFrmImagensProduto : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this before each test function and again for each data row, so no row sees the
    // files of the one before it.
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        LogarUsuarioTeste();
    }
    // Runs after failed tests too. Releasing the folder here means the old one is gone before
    // init() builds the next; assigning over it in init() would construct the new folder first.
    void cleanup() { m_pasta.reset(); }

    void localPng64CopiadoComNovaReferencia();
    void localConvertidoERedimensionado_data();
    void localConvertidoERedimensionado();
    void localCinzaEPaletaConvertidos_data();
    void localCinzaEPaletaConvertidos();
    void editadoSemArquivoMostraPadrao();
    void urlBaixadaSobEspera();
    void localRecusado_data();
    void localRecusado();
    void bibliotecaCompartilhaArquivo();
    void padraoNaoApontaArquivo();
    void urlBaixadaComNomeGerado();
    void urlFalhas_data();
    void urlFalhas();
    void fecharApagaTemporarios();
    void dialogoURL_data();
    void dialogoURL();
    void dialogoURLAreaDeTransferencia();
    void bibliotecaMiniaturasEBusca();

private:
    // Null between tests; it holds a folder only from init() to cleanup().
    std::unique_ptr<PastaTeste> m_pasta;
};

// Replacing a picture by a local file gives the product a new reference and a new file, and leaves
// the old file as it was. That matters because several products can point to one file, as
// bibliotecaCompartilhaArquivo shows.
void TestFrmImagensProduto::localPng64CopiadoComNovaReferencia()
{
    const int id
        = GravarProdutoComImagemTeste(QStringLiteral("P1"), QStringLiteral("RELE"), QStringLiteral("LibImg_antiga"));
    // The old bytes are kept now so that the end of the test can prove the save did not write over
    // them.
    const QByteArray antiga = [&] {
        QFile f(ArquivoImagemTeste(QStringLiteral("LibImg_antiga")));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    const QString escolhida = CriarImagemTeste(m_pasta->caminho() + QStringLiteral("/fotos/rele.png"), 64, 64);
    auto f = AbrirProduto(mEditar, id);
    // The answer is queued before the handler is called, because the file dialog is asked for
    // inside that call.
    DialogosTeste().Responder(escolhida);
    f->MNItemObterImagemClick();
    // Descriptions and patterns alternate in this filter, separated by bars, and the first pair
    // joins all the accepted extensions.
    QCOMPARE(DialogosTeste().chamadas.first().filtro,
             QStringLiteral("Arquivos Imagens (*.png;*.jpeg;*.jpg;*.bmp)|*.png;*.jpeg;*.jpg;*.bmp|Imagem JPEG / JPG "
                            "(*.jpeg;*.jpg)|*.jpeg;*.jpg|Imagem PNG (*.png)|*.png|Imagem BMP (*.bmp)|*.bmp"));
    QVERIFY(f->Alterado);
    QCOMPARE(f->Imagem().ArquivoPNG, escolhida); // a 64 x 64 PNG is taken unchanged
    // Nothing reaches the folder before the save.
    const QString nova = f->Imagem().GuidRef;
    QVERIFY(nova.startsWith(QStringLiteral("LibImg_")));
    QVERIFY(!QFile::exists(ArquivoImagemTeste(nova)));
    f->BtnSalvarCadastro->click();
    QCOMPARE(Referencia(id), nova);
    QVERIFY(QFile::exists(ArquivoImagemTeste(nova)));
    QFile velho(ArquivoImagemTeste(QStringLiteral("LibImg_antiga")));
    QVERIFY(velho.open(QIODevice::ReadOnly));
    QCOMPARE(velho.readAll(), antiga);
}

// The rows mix the two steps. The 300 x 200 JPG needs conversion and shrinking, the 64 x 64 JPEG
// needs only conversion and has its extension in capitals, the 32 x 48 BMP is converted and
// brought up to size, and the 128 x 128 PNG only shrinks.
void TestFrmImagensProduto::localConvertidoERedimensionado_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QByteArray>("formato");
    QTest::addColumn<int>("largura");
    QTest::addColumn<int>("altura");
    QTest::newRow("jpg") << "foto.jpg" << QByteArray("JPG") << 300 << 200;
    QTest::newRow("JPEG maiúsculo") << "FOTO.JPEG" << QByteArray("JPG") << 64 << 64;
    QTest::newRow("bmp") << "desenho.bmp" << QByteArray("BMP") << 32 << 48;
    QTest::newRow("png grande") << "grande.png" << QByteArray("PNG") << 128 << 128;
}

void TestFrmImagensProduto::localConvertidoERedimensionado()
{
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, formato);
    QFETCH(int, largura);
    QFETCH(int, altura);
    const QString origem = CriarImagemTeste(m_pasta->caminho() + QStringLiteral("/fotos/") + arquivo, largura, altura,
                                            formato.constData());
    auto f = AbrirProduto(mNovo);
    // A new product has no stored values to load, so name, unit and category are filled in before
    // the save.
    f->EdtProduto->setText(QStringLiteral("QUADRO"));
    SelecionarID(f->CombUnMedida, UnidadeUN);
    SelecionarID(f->CombCategoria, 1);
    DialogosTeste().Responder(origem);
    f->MNItemObterImagemClick();
    QVERIFY(Respostas().chamadas.isEmpty());
    // This holds for the 64 x 64 JPEG as well: a converted picture goes through the resize step
    // even when its size already fits. Only a PNG that is already 64 x 64 keeps its own path, as
    // localPng64CopiadoComNovaReferencia checks.
    QVERIFY(f->Imagem().ArquivoPNG.endsWith(QStringLiteral("_resize.png")));
    // The result is square whatever the source shape: 300 x 200 also ends as 64 x 64.
    QCOMPARE(f->ImgProduto->pixmap().size(), QSize(64, 64));
    f->BtnSalvarCadastro->click();
    // The form was opened with id 0, so IDProduto is read after the save, when it names the new
    // row.
    const QString ref = Referencia(f->IDProduto);
    QVERIFY(ref.startsWith(QStringLiteral("LibImg_")));
    const QImage gravada(ArquivoImagemTeste(ref), "PNG");
    QCOMPARE(gravada.size(), QSize(64, 64));
    QVERIFY(QFile::exists(origem)); // the user's file stays where it was
}

// The pixel format travels as an int and is cast back in the test. File names matter here: one
// containing "64" makes the test draw a 64 x 64 picture.
void TestFrmImagensProduto::localCinzaEPaletaConvertidos_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<int>("formato");
    QTest::addColumn<QByteArray>("tipo");
    QTest::newRow("png cinza") << "cinza.png" << int(QImage::Format_Grayscale8) << QByteArray("PNG");
    QTest::newRow("png paleta") << "paleta.png" << int(QImage::Format_Indexed8) << QByteArray("PNG");
    QTest::newRow("png cinza 64") << "cinza64.png" << int(QImage::Format_Grayscale8) << QByteArray("PNG");
    QTest::newRow("jpg cinza") << "cinza.jpg" << int(QImage::Format_Grayscale8) << QByteArray("JPG");
}

// Any picture Qt reads is taken: grey and palette ones are made colour before the resampling,
// and nothing is told to the user, least of all in English.
void TestFrmImagensProduto::localCinzaEPaletaConvertidos()
{
    QFETCH(QString, arquivo);
    QFETCH(int, formato);
    QFETCH(QByteArray, tipo);
    // "cinza64.png" gives 64, so a grey picture that already has the right size is covered too;
    // the other rows give 100 and have to be resized.
    const int lado = arquivo.contains(QLatin1String("64")) ? 64 : 100;
    QImage img(lado, lado, QImage::Format_RGB32);
    img.fill(QColor(90, 90, 90));
    // Red, green and blue are equal in the fill colour, so the change to grey or palette alters
    // the way pixels are stored and not the colour seen.
    img = img.convertToFormat(QImage::Format(formato));
    const QString origem = m_pasta->caminho() + QStringLiteral("/") + arquivo;
    QVERIFY(img.save(origem, tipo.constData()));
    auto f = AbrirProduto(mNovo);
    f->EdtProduto->setText(QStringLiteral("QUADRO"));
    SelecionarID(f->CombUnMedida, UnidadeUN);
    SelecionarID(f->CombCategoria, 1);
    DialogosTeste().Responder(origem);
    f->MNItemObterImagemClick();
    QVERIFY2(Respostas().chamadas.isEmpty(), qPrintable(Respostas().Textos().join('\n')));
    // The exact path is left open, because the rows may take different steps; what counts is that
    // a picture is pending and comes out at 64 x 64.
    QVERIFY(!f->Imagem().ArquivoPNG.isEmpty());
    QCOMPARE(f->ImgProduto->pixmap().size(), QSize(64, 64));
    f->BtnSalvarCadastro->click();
    const QImage gravada(ArquivoImagemTeste(Referencia(f->IDProduto)), "PNG");
    QCOMPARE(gravada.size(), QSize(64, 64));
}

// An edited product whose picture file left the folder shows the default picture, not an
// empty frame.
void TestFrmImagensProduto::editadoSemArquivoMostraPadrao()
{
    const int id = GravarProdutoComImagemTeste(QStringLiteral("P9"), QStringLiteral("RELE"), QString());
    // The reference is written by SQL because GravarProdutoComImagemTeste also creates the picture
    // file when it is given a reference, and here that file must not exist.
    Statement(BDTeste(), QStringLiteral("UPDATE tb_Prod_Servico SET imgReferencia = 'LibImg_sumiu' WHERE ID = :ID"))
        .bind(QStringLiteral("ID"), id)
        .exec();
    auto f = AbrirProduto(mEditar, id);
    QVERIFY(!f->ImgProduto->pixmap().isNull());
    // The default picture is scaled in the same way the form is expected to do it, keeping its
    // proportions inside 64 x 64, and then compared pixel by pixel.
    QCOMPARE(f->ImgProduto->pixmap().toImage(),
             PixmapPadraoProduto().scaled(64, 64, Qt::KeepAspectRatio, Qt::SmoothTransformation).toImage());
    // The default picture is for display only. The stored reference stays and the form is not
    // marked as changed, so merely opening the product alters nothing.
    QCOMPARE(f->Imagem().GuidRef, QStringLiteral("LibImg_sumiu"));
    QVERIFY(!f->Alterado);
}

// The download runs under the wait window.
void TestFrmImagensProduto::urlBaixadaSobEspera()
{
    ServidorHttpTeste servidor;
    servidor.status = 200;
    servidor.corpo = BytesImagem(80, 80, "PNG");
    QStringList esperas;
    // The hook is given a lambda that holds a reference to the local list, so it has to be removed
    // before this function ends. No check stands between setting and removing it, because a
    // failing QVERIFY returns at once and would leave the hook pointing at a dead list.
    DefinirPassoShowLoading([&](TFormLoading &l) { esperas << l.PnInformacao->text(); });
    const int id = GravarProdutoComImagemTeste(QStringLiteral("E2"), QStringLiteral("ELETRODUTO"), QString());
    auto f = AbrirProduto(mEditar, id);
    ResponderURL(servidor.endereco() + QStringLiteral("/imagem.png"));
    f->MNItemObterImagemURLClick();
    DefinirPassoShowLoading({});
    QVERIFY2(Respostas().chamadas.isEmpty(), qPrintable(Respostas().Textos().join('\n')));
    QCOMPARE(servidor.pedidos.size(), 1);
    // Other wait texts may be shown as well, so the list is searched for this one and not compared
    // as a whole.
    QVERIFY2(esperas.contains(QStringLiteral("Baixando a imagem")), qPrintable(esperas.join('|')));
}

// The message tells which step failed. Files that are not PNG stop at the conversion, while a
// false PNG skips it and stops at the resizing. The GIF gets past the scripted dialog, which
// applies no filter, so the form itself has to refuse it.
void TestFrmImagensProduto::localRecusado_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<QByteArray>("conteudo");
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("gif") << "anim.gif" << QByteArray("GIF89a\x01\x00\x01\x00")
                         << "Ocorreu um erro ao fazer a conversão do arquivo.";
    QTest::newRow("jpg que não é imagem")
        << "falso.jpg" << QByteArray("texto qualquer") << "Ocorreu um erro ao fazer a conversão do arquivo.";
    QTest::newRow("png que não é imagem")
        << "falso.png" << QByteArray("texto qualquer") << "Ocorreu um erro ao fazer o redimensionamento do arquivo.";
}

void TestFrmImagensProduto::localRecusado()
{
    QFETCH(QString, arquivo);
    QFETCH(QByteArray, conteudo);
    QFETCH(QString, mensagem);
    const int id
        = GravarProdutoComImagemTeste(QStringLiteral("P1"), QStringLiteral("RELE"), QStringLiteral("LibImg_a"));
    const QString origem = m_pasta->caminho() + QStringLiteral("/") + arquivo;
    QFile f0(origem);
    QVERIFY(f0.open(QIODevice::WriteOnly));
    f0.write(conteudo);
    // Closing writes out the buffered bytes before the form reads the file.
    f0.close();
    auto f = AbrirProduto(mEditar, id);
    const QImage antes = f->ImgProduto->pixmap().toImage();
    DialogosTeste().Responder(origem);
    f->MNItemObterImagemClick();
    QCOMPARE(Respostas().chamadas.size(), 1);
    // Only the start is compared, since the message may go on with details of the error.
    QVERIFY(Respostas().chamadas.first().mensagem.startsWith(mensagem));
    QCOMPARE(Respostas().chamadas.first().titulo, QStringLiteral("Erro"));
    // The picture and its state are as they were.
    QVERIFY(!f->Alterado);
    QVERIFY(f->Imagem().ArquivoPNG.isEmpty());
    QCOMPARE(f->Imagem().GuidRef, QStringLiteral("LibImg_a"));
    QCOMPARE(f->ImgProduto->pixmap().toImage(), antes);
    // Cancelling the file dialog does nothing.
    Respostas().Limpar();
    DialogosTeste().Responder(QString());
    f->MNItemObterImagemClick();
    QVERIFY(Respostas().chamadas.isEmpty());
}

// Choosing from the library makes the product share the reference of another one. After the save
// both rows hold LibImg_borne, and the file this product used before stays in the folder.
void TestFrmImagensProduto::bibliotecaCompartilhaArquivo()
{
    const int outro
        = GravarProdutoComImagemTeste(QStringLiteral("B"), QStringLiteral("BORNE"), QStringLiteral("LibImg_borne"));
    const int id
        = GravarProdutoComImagemTeste(QStringLiteral("C"), QStringLiteral("CABO"), QStringLiteral("LibImg_cabo"));
    auto f = AbrirProduto(mEditar, id);
    Modais().Responder([](QDialog &d) {
        auto &b = dynamic_cast<TFormBiblioteca &>(d);
        // Entries have the form path¦NAME, and indexOf accepts only a match of the whole entry, so
        // the leading .* has to cover the folder.
        const int i = b.ListaImagens.indexOf(QRegularExpression(QStringLiteral(".*LibImg_borne\\.png¦BORNE")));
        // A failure here leaves only the lambda, but Qt Test still marks the test as failed.
        QVERIFY(i >= 0);
        // ListaImagens and the thumbnails share one index. The click also accepts the dialog, so
        // the handler below returns with a choice made.
        b.Miniatura(i)->click();
    });
    f->MNItemObterImagemBibliotecaClick();
    QVERIFY(f->Imagem().GuidLib);
    QVERIFY(f->Alterado);
    f->BtnSalvarCadastro->click();
    QCOMPARE(Referencia(id), QStringLiteral("LibImg_borne"));
    QCOMPARE(Referencia(outro), QStringLiteral("LibImg_borne"));
    QVERIFY(QFile::exists(ArquivoImagemTeste(QStringLiteral("LibImg_cabo")))); // never deleted
    // Closing the library without a choice changes nothing.
    Modais().Responder(QDialog::Rejected);
    f->MNItemObterImagemBibliotecaClick();
    QVERIFY(!f->Alterado);
}

// The default picture is saved as a fresh LibImg_ reference with no file behind it. Such a
// reference is displayed as the default picture, as editadoSemArquivoMostraPadrao shows, so no
// copy of it is needed in the folder, and the file used before stays.
void TestFrmImagensProduto::padraoNaoApontaArquivo()
{
    const int id
        = GravarProdutoComImagemTeste(QStringLiteral("D"), QStringLiteral("DPS"), QStringLiteral("LibImg_dps"));
    auto f = AbrirProduto(mEditar, id);
    f->P1Click();
    QVERIFY(f->Alterado);
    f->BtnSalvarCadastro->click();
    const QString ref = Referencia(id);
    QVERIFY(ref.startsWith(QStringLiteral("LibImg_")));
    QVERIFY(ref != QStringLiteral("LibImg_dps"));
    QVERIFY(!QFile::exists(ArquivoImagemTeste(ref)));
    QVERIFY(QFile::exists(ArquivoImagemTeste(QStringLiteral("LibImg_dps"))));
}

void TestFrmImagensProduto::urlBaixadaComNomeGerado()
{
    ServidorHttpTeste servidor;
    servidor.status = 200;
    servidor.corpo = BytesImagem(120, 90, "PNG");
    const int id = GravarProdutoComImagemTeste(QStringLiteral("E"), QStringLiteral("ELETRODUTO"), QString());
    auto f = AbrirProduto(mEditar, id);
    // The address's own name never becomes a file name of ours.
    ResponderURL(servidor.endereco() + QStringLiteral("/imagens/saida%20do%20site.png"));
    f->MNItemObterImagemURLClick();
    QVERIFY2(Respostas().chamadas.isEmpty(), qPrintable(Respostas().Textos().join('\n')));
    QCOMPARE(servidor.pedidos.size(), 1);
    // The server sees the path still encoded, with %20 for the spaces, so the address is not
    // altered on its way.
    QCOMPARE(servidor.pedidos.first().caminho, QByteArray("/imagens/saida%20do%20site.png"));
    QVERIFY(f->Alterado);
    for (const QString &arquivo : f->Imagem().ArqsDeletar) {
        QVERIFY2(QFileInfo(arquivo).fileName().startsWith(QStringLiteral("url_")), qPrintable(arquivo));
        // absolutePath() leaves out the final slash while DiretorioSistema includes it, so one is
        // added before comparing.
        QCOMPARE(QFileInfo(arquivo).absolutePath() + QLatin1Char('/'), DiretorioSistema(dsTemp));
    }
    // This looks at the folder itself, so a file that the form failed to list in ArqsDeletar would
    // be found too.
    QVERIFY(!ArquivosTemporarios().join(' ').contains(QStringLiteral("saida")));
    f->BtnSalvarCadastro->click();
    const QImage gravada(ArquivoImagemTeste(Referencia(id)), "PNG");
    QCOMPARE(gravada.size(), QSize(64, 64));
}

// The three rows stop at different points. The 404 fails by its status; the 9 MiB body (9,437,184
// bytes) comes with status 200 and fails by its size; the 100 bytes arrive in full and fail only
// when they have to be converted.
void TestFrmImagensProduto::urlFalhas_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("tamanho"); // bytes of the answer
    QTest::addColumn<QString>("mensagem");
    QTest::newRow("não encontrada") << 404 << 100 << "Ocorreu um erro ao fazer o download do arquivo.";
    QTest::newRow("grande demais") << 200 << 9 * 1024 * 1024 << "Ocorreu um erro ao fazer o download do arquivo.";
    QTest::newRow("não é imagem") << 200 << 100 << "Ocorreu um erro ao fazer a conversão do arquivo.";
}

void TestFrmImagensProduto::urlFalhas()
{
    QFETCH(int, status);
    QFETCH(int, tamanho);
    QFETCH(QString, mensagem);
    ServidorHttpTeste servidor;
    servidor.status = status;
    // The body is never a picture, not even in the large row. Its download message therefore shows
    // that the size was refused before any conversion was tried.
    servidor.corpo = QByteArray(tamanho, 'x');
    const int id
        = GravarProdutoComImagemTeste(QStringLiteral("E"), QStringLiteral("ELETRODUTO"), QStringLiteral("LibImg_e"));
    auto f = AbrirProduto(mEditar, id);
    // The address ends in .jpg, so the URL dialog accepts it and the failure comes from what the
    // server answers.
    ResponderURL(servidor.endereco() + QStringLiteral("/foto.jpg"));
    f->MNItemObterImagemURLClick();
    QCOMPARE(Respostas().chamadas.size(), 1);
    QVERIFY2(Respostas().chamadas.first().mensagem.startsWith(mensagem),
             qPrintable(Respostas().chamadas.first().mensagem));
    QVERIFY(!f->Alterado);
    QVERIFY(f->Imagem().ArquivoPNG.isEmpty());
    QCOMPARE(f->Imagem().GuidRef, QStringLiteral("LibImg_e"));
}

void TestFrmImagensProduto::fecharApagaTemporarios()
{
    ServidorHttpTeste servidor;
    servidor.status = 200;
    // A JPG of 80 x 80 needs both conversion and resizing, which is why three temporary files are
    // expected below.
    servidor.corpo = BytesImagem(80, 80, "JPG");
    const int id = GravarProdutoComImagemTeste(QStringLiteral("E"), QStringLiteral("ELETRODUTO"), QString());
    auto f = AbrirProduto(mEditar, id);
    ResponderURL(servidor.endereco() + QStringLiteral("/foto.jpg"));
    f->MNItemObterImagemURLClick();
    // The list is copied while the form still holds it, since the save or the close may empty it.
    const QStringList temporarios = f->Imagem().ArqsDeletar;
    QCOMPARE(temporarios.size(), 3); // downloaded, converted, resized
    // The files must exist now, or their absence after the close would prove nothing.
    for (const QString &t : temporarios)
        QVERIFY(QFile::exists(t));
    f->BtnSalvarCadastro->click();
    // The form object is still alive after this call, so the deletion is tied to closing and not
    // to its destructor.
    f->close();
    for (const QString &t : temporarios)
        QVERIFY2(!QFile::exists(t), qPrintable(t));
    QVERIFY(QFile::exists(ArquivoImagemTeste(Referencia(id))));
}

void TestFrmImagensProduto::dialogoURL_data()
{
    QTest::addColumn<QString>("endereco");
    QTest::addColumn<QString>("mensagem"); // empty: accepted
    const QString incompativel = QStringLiteral("A url não é de um formato de arquivo padrão do sistema. A extensão "
                                                "final dever ser um .jpeg/.jpg, .bmp ou .png.");
    QTest::newRow("png") << "http://exemplo.com/a/b/foto.png"
                         << "";
    QTest::newRow("PNG maiúsculo") << "https://exemplo.com/FOTO.PNG"
                                   << "";
    QTest::newRow("jpeg codificado") << "http://exemplo.com/minha%20foto.jpeg"
                                     << "";
    QTest::newRow("bmp") << "http://exemplo.com/x.bmp"
                         << "";
    QTest::newRow("com consulta") << "http://exemplo.com/foto.png?tamanho=64" << incompativel;
    QTest::newRow("gif") << "http://exemplo.com/foto.gif" << incompativel;
    QTest::newRow("sem arquivo") << "http://exemplo.com/" << incompativel;
    QTest::newRow("caminho no nome") << "http://exemplo.com/..%2F..%2Fsaida.png" << incompativel;
    QTest::newRow("barra invertida no nome") << "http://exemplo.com/..%5Csaida.png" << incompativel;
    QTest::newRow("vazio") << ""
                           << "Por favor, defina a URL de download da imagem.";
}

void TestFrmImagensProduto::dialogoURL()
{
    QFETCH(QString, endereco);
    QFETCH(QString, mensagem);
    TFormBaixarImagemURL d;
    d.show();
    QCOMPARE(d.windowTitle(), QStringLiteral("Baixar Imagem URL"));
    QCOMPARE(d.HelpContext, 200);
    QCOMPARE(d.EdtUrlImagem->toolTip(), QStringLiteral("Digite ou cole a sua URL"));
    d.EdtUrlImagem->setText(endereco); // a valid address confirms by itself
    if (mensagem.isEmpty()) {
        // Nothing was clicked and no exec() was called, so the acceptance comes from setText
        // alone.
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(Respostas().chamadas.isEmpty());
        return;
    }
    QVERIFY(d.isVisible());
    d.BtnOK->click();
    QVERIFY(d.isVisible());
    // Exactly one message is expected after both setText and the click: a bad address is refused
    // silently while it is typed and is reported only on OK.
    QCOMPARE(Respostas().Textos(), QStringList {mensagem});
    QCOMPARE(Respostas().chamadas.first().titulo,
             endereco.isEmpty() ? QStringLiteral("Informação em branco") : QStringLiteral("Url Incompatível"));
    d.grab().save(PastaSaidaTestes() + QStringLiteral("/frmBaixarImagemURL.png"));
}

void TestFrmImagensProduto::dialogoURLAreaDeTransferencia()
{
    TFormBaixarImagemURL d;
    QGuiApplication::clipboard()->setText(QStringLiteral("antes de abrir"));
    // The monitor is off until the dialog is shown, so a dialog that was merely created does not
    // follow the clipboard.
    QVERIFY(!d.ClipbMonitorURL->property("Active").toBool());
    d.show();
    QVERIFY(d.ClipbMonitorURL->property("Active").toBool());
    // The handler is called directly, so the check does not depend on the platform reporting the
    // clipboard change. Text that is no address is still put in the field.
    d.ClipbMonitorURLChange();
    QCOMPARE(d.EdtUrlImagem->text(), QStringLiteral("antes de abrir"));
    QGuiApplication::clipboard()->setText(QStringLiteral("http://exemplo.com/copiada.jpg"));
    d.ClipbMonitorURLChange();
    QCOMPARE(d.EdtUrlImagem->text(), QStringLiteral("http://exemplo.com/copiada.jpg"));
    // A copied address that is valid confirms the dialog, just as a typed one does.
    QCOMPARE(d.result(), int(QDialog::Accepted));
}

// Nine products are saved and eight entries expected. The one whose file is removed is left out,
// and DISJUNTOR has its own entry although it shares a file with CABO 1, so the count follows
// products and not files.
void TestFrmImagensProduto::bibliotecaMiniaturasEBusca()
{
    // Eight pictures, one product without its file and one file shared by two names.
    for (int i = 1; i <= 7; ++i)
        GravarProdutoComImagemTeste(QStringLiteral("C%1").arg(i), QStringLiteral("CABO %1").arg(i),
                                    QStringLiteral("LibImg_c%1").arg(i));
    GravarProdutoComImagemTeste(QStringLiteral("D"), QStringLiteral("DISJUNTOR"), QStringLiteral("LibImg_c1"),
                                QStringLiteral("PROTECAO"));
    const int semArquivo
        = GravarProdutoComImagemTeste(QStringLiteral("X"), QStringLiteral("SEM ARQUIVO"), QStringLiteral("LibImg_x"));
    QFile::remove(ArquivoImagemTeste(QStringLiteral("LibImg_x")));
    Q_UNUSED(semArquivo)
    TFormBiblioteca b;
    b.show();
    QCOMPARE(b.windowTitle(), QStringLiteral("Biblioteca de Imagens"));
    QCOMPARE(b.HelpContext, 197);
    QCOMPARE(b.ListaImagens.size(), 8);
    QCOMPARE(b.LblTotal->text(), QStringLiteral("Total de Imagens: 8"));
    // Thumbnails are 80 wide and start 85 apart, leaving a gap of 5. The seventh is at 45 + 6 * 85
    // = 555, and the next goes back to 45 and down by 85, from 15 to 100.
    QCOMPARE(b.Miniatura(0)->geometry(), QRect(45, 15, 80, 80));
    QCOMPARE(b.Miniatura(1)->geometry(), QRect(130, 15, 80, 80));
    QCOMPARE(b.Miniatura(6)->geometry(), QRect(45 + 6 * 85, 15, 80, 80));
    QCOMPARE(b.Miniatura(7)->geometry(), QRect(45, 100, 80, 80)); // the eighth starts a second row
    // The content ends 15 below the second row, the same margin as at the top: 195 in all.
    QCOMPARE(b.ScrBoxThumbView->widget()->height(), 100 + 80 + 15);
    QCOMPARE(b.Miniatura(0)->toolTip(), QStringLiteral("CABO 1"));
    b.grab().save(PastaSaidaTestes() + QStringLiteral("/frmBibliotecaImagens.png"));

    // By name or tag, accents ignored.
    b.EdtBusca->setText(QStringLiteral("proteção"));
    // The search starts on Return. The typed "proteção" finds the product tagged PROTECAO,
    // whatever the case and accents.
    QTest::keyClick(b.EdtBusca, Qt::Key_Return);
    QCOMPARE(b.ListaImagens.size(), 1);
    QCOMPARE(b.LblTotal->text(), QStringLiteral("Total de Imagens: 1"));
    QVERIFY(b.ListaImagens.first().endsWith(QStringLiteral("LibImg_c1.png¦DISJUNTOR")));
    // An index past the filtered list gives null, which also shows that the thumbnails of the full
    // list are gone.
    QVERIFY(!b.Miniatura(1));
    b.Miniatura(0)->click();
    // The selection is the full path of the file, without the name that follows it in the list
    // entry.
    QCOMPARE(b.ArqSelecionado, ArquivoImagemTeste(QStringLiteral("LibImg_c1")));
    QCOMPARE(b.result(), int(QDialog::Accepted));
}

// A class with Q_OBJECT declared in a .cpp needs its generated .moc included after it, or the
// meta-object code is missing at link time.
TAVOLITE_TEST_MAIN(TestFrmImagensProduto)
#include "tst_frmimagensproduto.moc"
