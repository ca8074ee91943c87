/*
 * Runs Qt Test cases over the system helpers: database counters, folders and attachments,
 * downloads, PNG handling, text and unit conversion, the folder dialog, grid fonts and the city
 * lists. A slot ending in _data fills a table and the slot of the same name fetches one row of it
 * per run. Cases that use the database construct PastaTeste without an argument; those that need
 * only files pass false. Paths are compared with pasta.caminho(), so the PastaTeste object must
 * stay alive for the whole test. The configuration and the city lists are shared state, so the
 * cases that depend on them reload or free them explicitly.
 */
#include "core/uConfigSys.h"
#include "core/uFuncoesSistema.h"
#include "core/uKVListItem.h"
#include "platform/Database.h"
#include "platform/ImageList.h"
#include "platform/IniFile.h"
#include "tests/support/ArquivoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QRegularExpression>
#include <QTableWidget>
#include <QUrl>

// Qt Test finds the private slots through the meta-object and runs them in the order of
// declaration. A _data slot is not run as a test: it is called just before its partner, and the
// names must match exactly for the rows to arrive.
class TestFuncoesSistema : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void contadores_data();
    void contadores();
    void contadorSemLinhaFalha();
    void contadorDeColunaDesconhecida();
    void pastasDoSistema();
    void anexoCopiadoComNomeGerado();
    void nomeDeAnexoComCaminhoRecusado();
    void indiceIconeArquivo_data();
    void indiceIconeArquivo();
    void hexParaInteiro_data();
    void hexParaInteiro();
    void nomeArquivoURL_data();
    void nomeArquivoURL();
    void baixarArquivoURL();
    void redimensionar_data();
    void redimensionar();
    void redimensionarMantemTipoDeCorERecusaPaleta();
    void converterImagemParaPng();
    void listaPng();
    void citarTextoLinhaUnica_data();
    void citarTextoLinhaUnica();
    void converterParaPixel();
    void selecionarPasta_data();
    void selecionarPasta();
    void fonteGrid();
    void enderecoCompletoEListaCidades();
    void listaCidadesCarregadaNaPrimeiraNecessidade();
};

// Creates the parent folders first, because QFile::open does not, and truncates, so a second call
// replaces the content. QVERIFY needs a function returning void; when it fails here it leaves only
// this helper, with the running test already marked as failed.
static void Gravar(const QString &arquivo, const QByteArray &conteudo)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file is closed by the destructor of f on return, so a caller can read or copy the
    // complete content straight afterwards.
    f.write(conteudo);
}

// Reads the colour type from the file itself rather than from QImage, which may convert on
// loading. In a PNG it is byte 25: 8 bytes of signature, 8 of chunk length and type, 8 of width
// and height, 1 of bit depth. A file too short to hold it gives -1, which matches no colour type.
static int TipoCorGravado(const QString &arquivo)
{
    const QByteArray b = LerArquivoTeste(arquivo);
    return b.size() > 25 ? quint8(b.at(25)) : -1;
}

// ---- Counters -------------------------------------------------------------------------------

void TestFuncoesSistema::contadores_data()
{
    QTest::addColumn<QString>("coluna");
    QTest::addColumn<QVariant>("guardado");
    QTest::addColumn<qint64>("proximo");
    // A stored NULL counts as zero, so the first number handed out is 1. The other rows expect the
    // stored value plus one.
    QTest::newRow("nulo") << "tb_Pessoa" << QVariant() << qint64(1);
    QTest::newRow("41") << "tb_Produto" << QVariant(41) << qint64(42);
    QTest::newRow("orcamento") << "tb_Orcamento" << QVariant(7) << qint64(8);
}

// Reading twice without storing answers the same number; handing out stores it at once.
void TestFuncoesSistema::contadores()
{
    QFETCH(QString, coluna);
    QFETCH(QVariant, guardado);
    QFETCH(qint64, proximo);
    PastaTeste pasta;
    // A column name cannot be a bound parameter, so it is spliced into the text; only the value is
    // bound.
    Statement st(Database::named("BD"), QStringLiteral("UPDATE tb_GeneratorID SET %1 = :V").arg(coluna));
    st.bind("V", guardado).exec();

    // With 41 stored, both reads give 42. Storing 42 makes the next read 43; GerarProximoID then
    // hands out 43 and 44, and the last read gives 45.
    QCOMPARE(ObterProximoID(coluna), proximo);
    QCOMPARE(ObterProximoID(coluna), proximo);
    QVERIFY(AtualizarGeradorID(coluna, proximo));
    QCOMPARE(ObterProximoID(coluna), proximo + 1);
    QCOMPARE(GerarProximoID(coluna), proximo + 1);
    QCOMPARE(GerarProximoID(coluna), proximo + 2);
    QCOMPARE(ObterProximoID(coluna), proximo + 3);
    // Depth zero shows that no call left a transaction open, which would otherwise swallow later
    // work on the same connection.
    QCOMPARE(Database::named("BD").transactionDepth(), 0);
}

void TestFuncoesSistema::contadorSemLinhaFalha()
{
    PastaTeste pasta;
    Database::named("BD").exec("DELETE FROM tb_GeneratorID");
    // Without the counter row the three functions report failure in different ways: reading gives
    // 0, storing gives false, and handing out throws. Callers have to handle each one on its own
    // terms.
    QCOMPARE(ObterProximoID("tb_Pessoa"), qint64(0));
    QVERIFY(!AtualizarGeradorID("tb_Pessoa", 5));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, GerarProximoID("tb_Orcamento"));
    // The exception must also have unwound the transaction; a depth above zero here would leak
    // into later statements.
    QCOMPARE(Database::named("BD").transactionDepth(), 0);
}

void TestFuncoesSistema::contadorDeColunaDesconhecida()
{
    PastaTeste pasta;
    const QString coluna = "tb_Pessoa = 0; DROP TABLE tb_Pessoa; --";
    // The text is not the name of a column. Storing answers false, while reading and handing out
    // throw, unlike the missing row above, where reading gives 0.
    QVERIFY(!AtualizarGeradorID(coluna, 1));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, ObterProximoID(coluna));
    QVERIFY_THROWS_EXCEPTION(DatabaseError, GerarProximoID(coluna));
    // A real column still answers normally after the three refusals, so none of them altered or
    // dropped anything it relies on.
    QCOMPARE(ObterProximoID("tb_Pessoa"), qint64(1));
}

// ---- Folders and attachments ----------------------------------------------------------------

void TestFuncoesSistema::pastasDoSistema()
{
    PastaTeste pasta(false);
    // DiretorioSistema ends its paths with a slash, so callers append a file name directly;
    // ObterPastaEspecial returns them without one.
    QCOMPARE(DiretorioSistema(0), QCoreApplication::applicationDirPath() + "/");
    QCOMPARE(DiretorioSistema(1), pasta.caminho() + "/home/Documents/Corvane/Tavolite/");
    QCOMPARE(DiretorioSistema(2), pasta.caminho() + "/data/Corvane/Tavolite/");
    QCOMPARE(DiretorioSistema(3), pasta.caminho() + "/cache/Temp/");
    QCOMPARE(ObterPastaEspecial(CSIDL_PERSONAL, false), pasta.caminho() + "/home/Documents");
    // An unknown folder code gives an empty string even when creation is requested.
    QCOMPARE(ObterPastaEspecial(99, true), QString());
    // This must come before the next call. It proves that asking for the path alone created
    // nothing; passing true as the second argument is what makes the folder appear.
    QVERIFY(!QDir(pasta.caminho() + "/cache").exists());
    QCOMPARE(ObterPastaEspecial(CSIDL_LOCAL_APPDATA, true), pasta.caminho() + "/cache");
    QVERIFY(QDir(pasta.caminho() + "/cache").exists());
    QCOMPARE(DiretorioSistema(8), QString());
    QCOMPARE(DiretorioSistema(4), ConfigSys().DiretorioImgProdutos);

    // Changes the base folder in the file on disk, then has the shared configuration read it
    // again. Without the CarregarConfig call, ConfigSys() would still hold the paths loaded
    // earlier.
    IniFile ini;
    QVERIFY(ini.load(TConfigSys::ArquivoConfig()));
    ini.setValue("Pasta", "DirDocGeral", pasta.caminho() + "/outra");
    QVERIFY(ini.save(TConfigSys::ArquivoConfig()));
    QVERIFY(ConfigSys().CarregarConfig(false));
    // The order follows the folder codes 4 to 7, hence the index tipo - 4: code 5 takes element 1
    // and must give the base folder followed by doc_projeto and a slash.
    const QStringList subpastas = {"doc_img_produto", "doc_projeto", "doc_comprovante", "doc_digitalizado"};
    for (int tipo = 4; tipo <= 7; ++tipo)
        QCOMPARE(DiretorioSistema(tipo), pasta.caminho() + "/outra/" + subpastas.at(tipo - 4) + "/");
}

void TestFuncoesSistema::anexoCopiadoComNomeGerado()
{
    PastaTeste pasta(false);
    const QString origem = pasta.caminho() + "/origem/Planta Baixa.DWG";
    Gravar(origem, "desenho");
    QString nome;
    QVERIFY(CopiarAnexo(origem, PrefixoProjeto, dsProjeto, nome));
    // The generated name is the prefix, a lower-case UUID without braces, and the extension with
    // the case it had in the source. The name itself is printed when the match fails.
    QVERIFY2(QRegularExpression("^Projeto_[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\.DWG$")
                 .match(nome)
                 .hasMatch(),
             qPrintable(nome));
    QCOMPARE(LerArquivoTeste(ConfigSys().DiretorioProjeto + nome), QByteArray("desenho"));

    // The same new name replaces the stored file; a file without extension keeps none.
    Gravar(origem, "revisado");
    // The new name is passed without an extension, which is taken from the source: LibImg_7 is
    // stored as LibImg_7.DWG. The second call meets an existing target, which a plain QFile::copy
    // would refuse.
    QVERIFY(CopiarArquivoParaDiretorio(origem, "LibImg_7", dsImgProdutos));
    QVERIFY(CopiarArquivoParaDiretorio(origem, "LibImg_7", dsImgProdutos));
    QCOMPARE(LerArquivoTeste(ConfigSys().DiretorioImgProdutos + "LibImg_7.DWG"), QByteArray("revisado"));
    Gravar(pasta.caminho() + "/LEIAME", "x");
    QVERIFY(CopiarAnexo(pasta.caminho() + "/LEIAME", PrefixoDocDigital, dsDocDigitalizado, nome));
    QVERIFY(!nome.contains('.'));
    QVERIFY(!CopiarArquivoParaDiretorio(pasta.caminho() + "/nao-existe.png", "x", dsImgProdutos));
}

void TestFuncoesSistema::nomeDeAnexoComCaminhoRecusado()
{
    PastaTeste pasta(false);
    const QString origem = pasta.caminho() + "/a.png";
    Gravar(origem, "x");
    // The new name must be a bare file name: either kind of slash, the parent folder and an empty
    // name are refused. The name doubles as the failure message to show which one got through.
    for (const char *nome : {"../fora", "sub/x", "..\\fora", "..", ""})
        QVERIFY2(!CopiarArquivoParaDiretorio(origem, nome, dsImgProdutos), nome);
    // This is where the first name would have landed, next to the picture folder instead of inside
    // it.
    QVERIFY(!QFile::exists(ConfigSys().DiretorioImgProdutos + "../fora.png"));
    // The name is acceptable here, so the refusal comes from the folder code alone.
    QVERIFY(!CopiarArquivoParaDiretorio(origem, "x", 9));
}

void TestFuncoesSistema::indiceIconeArquivo_data()
{
    QTest::addColumn<QString>("arquivo");
    QTest::addColumn<int>("indice");
    // Only the text after the last dot counts, regardless of case. Files without an extension or
    // with an unlisted one, such as the gz of a.tar.gz, fall back to 1.
    QTest::newRow("Pdf") << "/docs/Proposta.Pdf" << 10;
    QTest::newRow("sem extensao") << "/docs/LEIAME" << 1;
    QTest::newRow("jpeg") << "foto.JPEG" << 9;
    QTest::newRow("jpg") << "foto.jpg" << 9;
    QTest::newRow("7zip") << "pacote.7zip" << 19;
    QTest::newRow("pptx") << "a.pptx" << 14;
    QTest::newRow("desconhecida") << "a.tar.gz" << 1;
    // The dot belongs to a folder, so searching the whole path for the last dot would wrongly find
    // an extension here.
    QTest::newRow("ponto na pasta") << "/v1.2/arquivo" << 1;
}

void TestFuncoesSistema::indiceIconeArquivo()
{
    QFETCH(QString, arquivo);
    QFETCH(int, indice);
    QCOMPARE(IndiceIconeArquivo(arquivo), indice);
}

// ---- Addresses and texts --------------------------------------------------------------------

void TestFuncoesSistema::hexParaInteiro_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<qint64>("valor");
    QTest::newRow("ff") << "ff" << qint64(255);
    // A trailing H of either case is dropped before conversion: 1F is 1 × 16 + 15 = 31. With H
    // alone nothing is left, which counts as empty.
    QTest::newRow("sufixo H") << "1Fh" << qint64(31);
    QTest::newRow("vazio") << "" << qint64(0);
    QTest::newRow("so H") << "H" << qint64(0);
    // Invalid text gives 0 as well, so a caller cannot tell it from a genuine zero.
    QTest::newRow("invalido") << "1G" << qint64(0);
    // The largest value a qint64 holds; a conversion through a 32-bit integer would fail here.
    QTest::newRow("grande") << "7FFFFFFFFFFFFFFF" << qint64(0x7FFFFFFFFFFFFFFF);
}

void TestFuncoesSistema::hexParaInteiro()
{
    QFETCH(QString, texto);
    QFETCH(qint64, valor);
    QCOMPARE(HexParaInteiro(texto), valor);
}

void TestFuncoesSistema::nomeArquivoURL_data()
{
    QTest::addColumn<QString>("endereco");
    QTest::addColumn<QString>("nome");
    // Both %20 and the plus sign become a blank, which is why the expected name has two in a row.
    QTest::newRow("dois brancos") << "http://h/img/foto%20+.png"
                                  << "foto  .png";
    QTest::newRow("utf8") << "http://h/Cota%C3%A7%C3%A3o.pdf"
                          << "Cotação.pdf";
    QTest::newRow("texto acentuado") << "http://h/Orçamento.pdf"
                                     << "Orçamento.pdf";
    // Percent signs not followed by two hex digits stay as they are instead of being dropped or
    // rejecting the name.
    QTest::newRow("percentual solto") << "http://h/50%zz%4"
                                      << "50%zz%4";
    // The address is cut at the separator before decoding. A slash that appears only after
    // decoding therefore makes the name invalid and yields an empty string, not the last piece,
    // passwd.
    QTest::newRow("barra codificada") << "http://h/..%2F..%2Fetc%2Fpasswd"
                                      << "";
    QTest::newRow("barra invertida") << "http://h/..%5Cwin.ini"
                                     << "";
    // The check applies to the decoded text: %2E%2E turns into two dots, which name a folder and
    // not a file.
    QTest::newRow("pontos") << "http://h/%2E%2E"
                            << "";
    QTest::newRow("ponto") << "http://h/."
                           << "";
    QTest::newRow("vazio") << "http://h/"
                           << "";
    QTest::newRow("nulo") << "http://h/a%00b"
                          << "";
}

void TestFuncoesSistema::nomeArquivoURL()
{
    QFETCH(QString, endereco);
    QFETCH(QString, nome);
    QCOMPARE(NomeArquivoURL(endereco, "/"), nome);
}

void TestFuncoesSistema::baixarArquivoURL()
{
    PastaTeste pasta(false);
    // A file address stands in for a server, so the download runs without a network. The accent
    // and the blank in the name force percent encoding, which the next check confirms before the
    // decoding is relied on.
    const QString fonte = pasta.caminho() + "/servidor/Orçamento final.txt";
    Gravar(fonte, "conteúdo");
    const QString endereco = QUrl::fromLocalFile(fonte).toString(QUrl::FullyEncoded);
    QVERIFY(endereco.contains("Or%C3%A7amento%20final.txt"));
    // A stale value shows that the output is overwritten on success; further down, a failed
    // download must clear it.
    QString local = "sujo";
    QVERIFY(BaixarArquivoURL(endereco, local));
    QCOMPARE(local, DiretorioSistema(dsTemp) + "Orçamento final.txt");
    QCOMPARE(LerArquivoTeste(local), LerArquivoTeste(fonte));

    QVERIFY(!BaixarArquivoURL(QUrl::fromLocalFile(pasta.caminho() + "/nao-existe.txt").toString(), local));
    QCOMPARE(local, QString());
    QVERIFY(!BaixarArquivoURL("file://" + pasta.caminho() + "/servidor/..%2F..%2Fsaida.txt", local));
    // The decoded name would have led two levels above the temporary folder, so nothing may exist
    // there.
    QVERIFY(!QFile::exists(DiretorioSistema(dsTemp) + "../../saida.txt"));
}

// ---- Pictures -------------------------------------------------------------------------------

// Red channel of the source, row by row, and of the expected target.
void TestFuncoesSistema::redimensionar_data()
{
    QTest::addColumn<QSize>("de");
    QTest::addColumn<QList<int>>("origem");
    QTest::addColumn<QSize>("para");
    QTest::addColumn<QList<int>>("esperado");
    // Each target pixel is interpolated between four source pixels, at position x × (width - 1) /
    // new width: for 2 to 4 the steps are 0, 0.25, 0.5 and 0.75. Row 1, column 1 lies between 50
    // and 85 and gives 58.75, stored as 59. The last source column and row are approached but not
    // reached, so the corner is 79, not 40.
    QTest::newRow("2x2 a 4x4") << QSize(2, 2) << QList<int> {0, 100, 200, 40} << QSize(4, 4)
                               << QList<int> {0,   25,  50,  75, //
                                              50,  59,  68,  76, //
                                              100, 92,  85,  78, //
                                              150, 126, 102, 79};
    // Halves go to the even neighbour: 1.5 → 2, 2.5 → 2.
    QTest::newRow("meios") << QSize(2, 2) << QList<int> {1, 2, 3, 4} << QSize(4, 4) << QList<int> {1, 1, 2, 2, //
                                                                                                   2, 2, 2, 2, //
                                                                                                   2, 2, 2, 3, //
                                                                                                   2, 3, 3, 3};
    // With a single column there is no right-hand neighbour, so values repeat across. Down the
    // rows the step is 2 / 4 = 0.5, giving 10, 15, 20 and 30.
    QTest::newRow("1 de largura") << QSize(1, 3) << QList<int> {10, 20, 40} << QSize(2, 4)
                                  << QList<int> {10, 10, 15, 15, 20, 20, 30, 30};
    QTest::newRow("1 de altura") << QSize(3, 1) << QList<int> {10, 20, 40} << QSize(4, 2)
                                 << QList<int> {10, 15, 20, 30, 10, 15, 20, 30};
    QTest::newRow("1x1") << QSize(1, 1) << QList<int> {77} << QSize(3, 2) << QList<int> {77, 77, 77, 77, 77, 77};
}

void TestFuncoesSistema::redimensionar()
{
    QFETCH(QSize, de);
    QFETCH(QList<int>, origem);
    QFETCH(QSize, para);
    QFETCH(QList<int>, esperado);
    TImagemPng p;
    // ARGB32 is not premultiplied, so an alpha of 200 leaves the colour values exactly as set.
    p.Imagem = QImage(de, QImage::Format_ARGB32);
    p.TipoCor = pngRGBAlfa;
    // The list runs row by row, so the index splits into column by remainder and row by division:
    // for 1 × 3, element 2 is pixel (0, 2).
    for (int i = 0; i < origem.size(); ++i)
        p.Imagem.setPixel(i % de.width(), i / de.width(), qRgba(origem.at(i), 50, 9, 200));
    RedimensionarImagemPng(p, para.width(), para.height());
    QCOMPARE(p.Imagem.size(), para);
    QList<int> obtido;
    for (int y = 0; y < para.height(); ++y)
        for (int x = 0; x < para.width(); ++x) {
            const QRgb c = p.Imagem.pixel(x, y);
            obtido << qRed(c);
            // Green, blue and alpha are constant in the source and must stay so, which exposes any
            // mixing between channels or rounding drift.
            QCOMPARE(qGreen(c), 50);
            QCOMPARE(qBlue(c), 9);
            QCOMPARE(qAlpha(c), 200);
        }
    QCOMPARE(obtido, esperado);
}

void TestFuncoesSistema::redimensionarMantemTipoDeCorERecusaPaleta()
{
    PastaTeste pasta(false);
    QImage rgb(32, 32, QImage::Format_RGB32);
    // A single flat colour makes each interpolated pixel equal to the source, so one sample is
    // enough to check the colours later.
    rgb.fill(QColor(10, 120, 200));
    const QString arquivo = pasta.caminho() + "/produto.png";
    QVERIFY(rgb.save(arquivo, "PNG"));
    // Confirms that Qt really wrote a picture without alpha; otherwise the same check on the
    // resized file would prove nothing.
    QCOMPARE(TipoCorGravado(arquivo), int(pngRGB));
    QString destino;
    QVERIFY(RedimensionarPng(arquivo, 64, 64, destino));
    QCOMPARE(destino, DiretorioSistema(dsTemp) + "produto_resize.png");
    QVERIFY(ValidarDimensaoPng(64, 64, destino));
    QVERIFY(!ValidarDimensaoPng(32, 32, destino));
    QCOMPARE(TipoCorGravado(destino), int(pngRGB));
    QCOMPARE(QImage(destino).pixelColor(40, 7), QColor(10, 120, 200));

    QImage paleta = rgb.convertToFormat(QImage::Format_Indexed8);
    const QString arqPaleta = pasta.caminho() + "/paleta.png";
    QVERIFY(paleta.save(arqPaleta, "PNG"));
    QCOMPARE(TipoCorGravado(arqPaleta), int(pngPaleta));
    TImagemPng p = TImagemPng::Carregar(arqPaleta);
    // A try block is used instead of the exception macro because the message text is checked too.
    // QFAIL returns from the test if nothing is thrown.
    try {
        RedimensionarImagemPng(p, 64, 64);
        QFAIL("paleta aceita");
    } catch (const ETipoCorPng &e) {
        QCOMPARE(QString::fromUtf8(e.what()),
                 QString("Somente imagens coloridas (RGB ou RGB com transparência) podem ser redimensionadas."));
    }
    // The file version turns the palette refusal into false, while a missing file still surfaces
    // as an exception. Callers need to deal with both.
    QVERIFY(!RedimensionarPng(arqPaleta, 64, 64, destino));
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, RedimensionarPng(pasta.caminho() + "/falta.png", 64, 64, destino));
}

void TestFuncoesSistema::converterImagemParaPng()
{
    PastaTeste pasta(false);
    QImage img(20, 10, QImage::Format_RGB32);
    img.fill(Qt::green);
    const QString jpg = pasta.caminho() + "/Foto Quadro.JPG";
    const QString bmp = pasta.caminho() + "/desenho.bmp";
    QVERIFY(img.save(jpg, "JPEG"));
    QVERIFY(img.save(bmp, "BMP"));
    QString destino = "sujo";
    // No such file exists: a name ending in PNG, in any case, that cannot be inspected comes back
    // unchanged with a true result. The converted pictures below go to the temporary folder
    // instead.
    QVERIFY(ConverterImagemParaPng(pasta.caminho() + "/x.PNG", destino));
    QCOMPARE(destino, pasta.caminho() + "/x.PNG");
    QVERIFY(!ConverterImagemParaPng(pasta.caminho() + "/x.gif", destino));
    QCOMPARE(destino, QString());
    QVERIFY(ConverterImagemParaPng(jpg, destino));
    QCOMPARE(destino, DiretorioSistema(dsTemp) + "Foto Quadro.png");
    // The picture is 20 wide and 10 high, so the height is passed first. A swapped call goes
    // unnoticed with square pictures.
    QVERIFY(ValidarDimensaoPng(10, 20, destino));
    QVERIFY(ConverterImagemParaPng(bmp, destino));
    QVERIFY(ValidarDimensaoPng(10, 20, destino));
    // The dimensions match but the file is a JPEG, so the check also requires the PNG format.
    QVERIFY(!ValidarDimensaoPng(10, 20, jpg));
    // An accepted extension with unreadable content must end in false rather than an empty
    // picture.
    Gravar(pasta.caminho() + "/quebrado.jpg", "nada");
    QVERIFY(!ConverterImagemParaPng(pasta.caminho() + "/quebrado.jpg", destino));

    // Grey and palette pictures come out in colour, which the resampling takes.
    for (const QImage::Format formato : {QImage::Format_Grayscale8, QImage::Format_Indexed8}) {
        const QString arquivo = pasta.caminho() + QStringLiteral("/cor%1.png").arg(int(formato));
        QVERIFY(img.convertToFormat(formato).save(arquivo, "PNG"));
        // Makes sure the input really is not RGB, so that the conversion has something to do. The
        // result gets the suffix _cor and the source is left alone.
        QVERIFY(TipoCorGravado(arquivo) != int(pngRGB));
        QVERIFY(ConverterImagemParaPng(arquivo, destino));
        QCOMPARE(destino, DiretorioSistema(dsTemp) + QStringLiteral("cor%1_cor.png").arg(int(formato)));
        QCOMPARE(TipoCorGravado(destino), int(pngRGB));
        QString redimensionado;
        QVERIFY(RedimensionarPng(destino, 64, 64, redimensionado));
    }
    // A grey JPEG loads as a grey picture, so saving it straight to PNG would keep the grey colour
    // type and make resizing refuse it.
    const QString jpgCinza = pasta.caminho() + "/cinza.jpg";
    QVERIFY(img.convertToFormat(QImage::Format_Grayscale8).save(jpgCinza, "JPEG"));
    QVERIFY(ConverterImagemParaPng(jpgCinza, destino));
    QCOMPARE(TipoCorGravado(destino), int(pngRGB));
}

void TestFuncoesSistema::listaPng()
{
    PastaTeste pasta(false);
    // The list starts with one built-in picture, so the added file lands at index 1 and the count
    // becomes 2.
    ImageList lista(64, ":/icones/ImgListaProdutos", {"img64_produto"});
    QImage img(64, 64, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    const QString arquivo = pasta.caminho() + "/LibImg_1.png";
    QVERIFY(img.save(arquivo));
    AdicionarPngLista(arquivo, lista);
    QCOMPARE(lista.count(), 2);
    QVERIFY(lista.pixmap(1).hasAlphaChannel());
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, AdicionarPngLista(pasta.caminho() + "/falta.png", lista));
    LimparListaPng(lista);
    // Clearing removes the built-in picture as well, so the next one added is the only entry.
    QCOMPARE(lista.count(), 0);
    AdicionarPngLista(arquivo, lista);
    QCOMPARE(lista.count(), 1);
}

void TestFuncoesSistema::citarTextoLinhaUnica_data()
{
    QTest::addColumn<QString>("texto");
    QTest::addColumn<QString>("citado");
    // Text on one line is wrapped in apostrophes with the inner ones doubled; empty text still
    // gets its pair.
    QTest::newRow("apostrofo") << "Caixa d'água"
                               << "'Caixa d''água'";
    QTest::newRow("vazio") << ""
                           << "''";
    // Text with a line break comes back untouched: no quotes are added and the apostrophe in it's
    // is not doubled.
    QTest::newRow("duas linhas") << "linha 1\r\nit's"
                                 << "linha 1\r\nit's";
}

void TestFuncoesSistema::citarTextoLinhaUnica()
{
    QFETCH(QString, texto);
    QFETCH(QString, citado);
    QCOMPARE(CitarTextoLinhaUnica(texto), citado);
}

void TestFuncoesSistema::converterParaPixel()
{
    // QCOMPARE allows doubles only a tiny relative difference, so these four-decimal figures must
    // come out as written: 2 × 37.7953 for code 0 and 10 × 3.77953 for code 1. An unknown code
    // returns the value unchanged.
    QCOMPARE(ConverterParaPixel(0, 2.0), 75.5906);
    QCOMPARE(ConverterParaPixel(1, 10.0), 37.7953);
    QCOMPARE(ConverterParaPixel(7, 12.0), 12.0);
}

void TestFuncoesSistema::selecionarPasta_data()
{
    QTest::addColumn<QString>("inicial");
    QTest::addColumn<QString>("resposta");
    // This column is the folder the dialog must be opened with, which differs from the one
    // requested when that folder does not exist: the dialog then gets an empty string.
    QTest::addColumn<QString>("inicioDado");
    QTest::addColumn<bool>("resultado");
    QTest::addColumn<QString>("escolhida");
    QTest::newRow("existe") << "/tmp"
                            << "/srv/dados"
                            << "/tmp" << true << "/srv/dados";
    QTest::newRow("nao existe") << "/nao/existe"
                                << "/srv/dados"
                                << "" << true << "/srv/dados";
    QTest::newRow("vazia") << ""
                           << "/srv/dados"
                           << "" << true << "/srv/dados";
    // An empty answer stands for a cancelled dialog: the result is false and the caller's variable
    // keeps its previous value.
    QTest::newRow("cancelada") << "/tmp"
                               << ""
                               << "/tmp" << false << "antes";
}

void TestFuncoesSistema::selecionarPasta()
{
    QFETCH(QString, inicial);
    QFETCH(QString, resposta);
    QFETCH(QString, inicioDado);
    QFETCH(bool, resultado);
    QFETCH(QString, escolhida);
    LimparRoteirosFormularios();
    // The answer has to be in place before SelecionarPasta runs, since the call takes it from the
    // scripted dialog.
    DialogosTeste().Responder(resposta);
    QString pasta = "antes";
    const bool ok = SelecionarPasta(inicial, pasta);
    QCOMPARE(ok, resultado);
    QCOMPARE(pasta, escolhida);
    QStringList inicios, titulos;
    for (const DialogosRoteiro::Chamada &c : DialogosTeste().chamadas) {
        inicios << c.inicial;
        titulos << c.titulo;
    }
    // Comparing whole lists also proves that exactly one dialog was opened. The next check expects
    // its title to be empty.
    QCOMPARE(inicios, QStringList {inicioDado});
    QCOMPARE(titulos, QStringList {QString()});
}

void TestFuncoesSistema::fonteGrid()
{
    QTableWidget grid(2, 2);
    FormatarFonteGrid(&grid);
    // The bold font is kept in a dynamic property of the grid, while the fonts of the widget and
    // its header stay regular. DefinirFonteGrid below does the reverse: its flags reach the grid
    // and the header, and the property is no longer bold.
    QVERIFY(grid.property("FonteGrid").value<QFont>().bold());
    QVERIFY(!grid.font().bold());
    QVERIFY(!grid.horizontalHeader()->font().bold());
    DefinirFonteGrid(&grid, 0, fsNegrito | fsItalico);
    QVERIFY(!grid.property("FonteGrid").value<QFont>().bold());
    QVERIFY(grid.font().bold() && grid.font().italic());
    QVERIFY(grid.horizontalHeader()->font().italic());
}

void TestFuncoesSistema::enderecoCompletoEListaCidades()
{
    PastaTeste pasta;
    // Rows already present are removed from the three tables that feed the city list, children
    // before parents, so that the fixed IDs are free and the lists hold just these cities.
    Database::named("BD").exec(
        "DELETE FROM tb_Cidade; DELETE FROM tb_Estado; DELETE FROM tb_Pais;"
        "INSERT INTO tb_Pais (ID, nomePais) VALUES (1, 'Brasil');"
        "INSERT INTO tb_Estado (ID, paisID, siglaUF, nomeEstado) VALUES (1, 1, 'GO', 'Goiás'), (2, 1, 'SP', 'São "
        "Paulo');"
        "INSERT INTO tb_Cidade (ID, estadoID, nomeCidade) VALUES (10, 1, 'Goiânia'), (11, 2, 'Campinas'),"
        " (12, 1, 'Anápolis');"
        "INSERT INTO tb_Bairro (ID, cidadeID, nomeBairro) VALUES (5, 10, 'Setor Bueno');"
        "INSERT INTO tb_TipoLogradouro (ID, descricaoLogradouro) VALUES (1003, 'Avenida');"
        "INSERT INTO tb_Endereco (ID, tipoLogradouroID, logradouro, cidadeID, bairroID, cep) VALUES"
        " (1, 1003, 'T-63', 10, 5, '74230-100'), (2, 1003, 'Sem Bairro', 10, 99, '74000-000');");
    const TKVListItem e = ObterEnderecoCompleto(1);
    // All eleven lines share the prefix 1, so they count as one item. The comparison below also
    // fixes their order.
    QCOMPARE(e.CountItem(), 1);
    const QStringList esperado = {"1.ID=1",
                                  "1.CEP=74230-100",
                                  "1.LOGRADOURO_NOME=Avenida",
                                  "1.ENDERECO_NOME=T-63",
                                  "1.ENDERECO_COMPLETO=Avenida T-63",
                                  "1.BAIRRO_NOME=Setor Bueno",
                                  "1.CIDADE_NOME=Goiânia",
                                  "1.ESTADO_NOME=Goiás",
                                  "1.UF_NOME=GO",
                                  "1.UF_COMPLETA=Goiás - GO",
                                  "1.PAIS_NOME=Brasil"};
    QCOMPARE(e.Linhas(), esperado);
    // Address 2 refers to district 99, which is not inserted here. The result is then empty as a
    // whole, even though its street and city exist.
    QCOMPARE(ObterEnderecoCompleto(2).CountItem(), 0);

    CarregarListaCidades();
    // Names and IDs are parallel lists sorted by name: position 0 pairs Anápolis with 12, although
    // it was inserted last. Reordering one list without the other would pair cities with wrong
    // IDs.
    QCOMPARE(ListaCidadesNome, QStringList({"Anápolis - GO", "Campinas - SP", "Goiânia - GO"}));
    QCOMPARE(ListaCidadesID, QStringList({"12", "11", "10"}));
    LiberarListaCidades();
    QVERIFY(ListaCidadesID.isEmpty() && ListaCidadesNome.isEmpty());
}

void TestFuncoesSistema::listaCidadesCarregadaNaPrimeiraNecessidade()
{
    PastaTeste pasta;
    Database &bd = Database::named("BD");
    bd.exec("DELETE FROM tb_Cidade; DELETE FROM tb_Estado; DELETE FROM tb_Pais;"
            "INSERT INTO tb_Pais (ID, nomePais) VALUES (1, 'Brasil');"
            "INSERT INTO tb_Estado (ID, paisID, siglaUF, nomeEstado) VALUES (1, 1, 'GO', 'Goiás');"
            "INSERT INTO tb_Cidade (ID, estadoID, nomeCidade) VALUES (10, 1, 'Goiânia');");
    // The lists outlive a single test, so whatever was loaded before is dropped; otherwise the
    // next call could keep old cities.
    LiberarListaCidades();
    GarantirListaCidades();
    QCOMPARE(ListaCidadesNome, QStringList({"Goiânia - GO"}));
    // Loaded once: later needs read the same lists until they are freed.
    bd.exec("INSERT INTO tb_Cidade (ID, estadoID, nomeCidade) VALUES (12, 1, 'Anápolis');");
    GarantirListaCidades();
    // Anápolis is already in the table, yet only ID 10 is listed. Code that changes cities must
    // free the lists before the change becomes visible.
    QCOMPARE(ListaCidadesID, QStringList({"10"}));
    LiberarListaCidades();
    GarantirListaCidades();
    QCOMPARE(ListaCidadesID, QStringList({"12", "10"}));
    LiberarListaCidades();
}

// Supplies the program's entry point. The moc file is included after it because the class with
// Q_OBJECT is declared in a .cpp file, and its meta-object code needs the full declaration.
TAVOLITE_TEST_MAIN(TestFuncoesSistema)
#include "tst_funcoessistema.moc"
