/*
 * Runs the update check from the offer to the saved setup, along with the history viewer and the
 * about box, against a small HTTP server inside the test process. Servico decides what that server
 * answers, and environment variables lead the program to it. Windows and message boxes are
 * scripted: a test queues its answers and window steps first, then starts the routine, which uses
 * them up in order. The checks then read what was left behind: the requests received, the messages
 * shown, the windows opened, the file on disk and the addresses handed to the opener. init and
 * cleanup bracket each test so that no script carries over.
 */
#include "core/forms/frmHistoricoAtualizacao.h"
#include "core/forms/frmSobre.h"
#include "core/forms/frmUpdate.h"
#include "core/forms/uFormulariosNucleo.h"
#include "core/forms/uVerificarAtualizacao.h"
#include "core/uAtualizacaoSistema.h"
#include "core/uConexaoBD.h"
#include "core/uDownloadArquivo.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uLoginAcesso.h"
#include "core/uPermissaoAcesso.h"
#include "platform/Database.h"
#include "platform/HtmlBounds.h"
#include "platform/VersionInfo.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"
#include "tests/support/ServidorHttpTeste.h"

#include <QCoreApplication>
#include <QImage>
#include <QProgressBar>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

namespace {

const QString Titulo = QStringLiteral("Atualização");
// 300 KiB of filler plus a 17-byte ending, 307217 bytes in all. The distinct ending makes a file
// that lost its tail compare unequal, and the size leaves room to stop after the first 100 KiB.
const QByteArray Setup = QByteArray(300 * 1024, 'x') + "fim do instalador";
const QByteArray PaginaHistorico = "<html><body><h1>Novidades da 2.0</h1></body></html>";

// Taken from the program's own version information, so the tests keep working when the version
// number changes. Offers are built relative to it: the same code means nothing new, one more means
// a newer version.
int CodigoAtual()
{
    return VersionInfoValue(QStringLiteral("CodeVersion")).toInt();
}

// The maker's service on this machine: the update information, the history page and the setup,
// each by its path.
struct Servico
{
    ServidorHttpTeste http;
    // The information is accepted only with 201; infoDoServico checks that even a plain 200 is
    // refused.
    int statusInfo = 201;
    QByteArray info;
    int statusSetup = 200;
    bool setupCortado = false;
    bool setupSemTamanho = false;
    QByteArray pagina = PaginaHistorico;

    Servico()
    {
        http.UsarComoServico();
        qputenv("TAVOLITE_SITE_URL", http.endereco().toUtf8());
        // By default the service offers the version already running. A test that wants an offer
        // calls Oferecer again with a higher code.
        Oferecer(CodigoAtual());
        // The handler reads the fields at the moment of each request, so a test may change them
        // after construction. It holds this pointer, so a Servico has to stay where it was built.
        http.aoReceber = [this](const PedidoRecebido &p) {
            // These settings belong to the server and outlast a request, so they go back to normal
            // each time. Otherwise a cut set for the setup would also spoil the next answer.
            http.truncar = false;
            http.semTamanho = false;
            http.parteInicial = -1;
            http.status = 200;
            if (p.caminho.startsWith("/v1/software/info/update/")) {
                http.status = statusInfo;
                http.corpo = info;
            } else if (p.caminho == "/updates/hist_versao_tavolite.html") {
                http.corpo = pagina;
            } else if (p.caminho == "/download/tavolite_2.0.exe") {
                http.status = statusSetup;
                http.corpo = Setup;
                http.truncar = setupCortado;
                // Without a length, and the second half only when the test says so.
                http.semTamanho = setupSemTamanho;
                // Only 100 KiB of the 300 go out at first; the rest waits until the test calls
                // Continuar.
                if (setupSemTamanho)
                    http.parteInicial = 100 * 1024;
            } else {
                http.status = 404;
                http.corpo = "nada";
            }
        };
    }
    // Environment variables belong to the whole process. Left set, they would point later tests,
    // and the default addresses checked in sobre, at a server that is gone.
    ~Servico()
    {
        qunsetenv("TAVOLITE_API_URL");
        qunsetenv("TAVOLITE_SITE_URL");
    }
    // Without a url the setup is offered from this same server, which is what a normal download
    // needs; setupDeOutroEndereco passes a foreign one. The url is filled in before the code, so
    // it must not contain a percent sign followed by a digit, which the second arg could take for
    // its own place.
    void Oferecer(int codigo, const QString &url = QString())
    {
        info = QStringLiteral("{\"software\":{\"date\":\"2026-12-20\",\"url_update\":\"%1\",\"code\":%2,"
                              "\"version\":\"2.0.0\"}}")
                   .arg(url.isEmpty() ? http.endereco() + QStringLiteral("/download/tavolite_2.0.exe") : url)
                   .arg(codigo)
                   .toUtf8();
    }
    // The paths in order of arrival, so one comparison checks both what was asked for and in which
    // sequence.
    QStringList Caminhos() const
    {
        QStringList r;
        for (const PedidoRecebido &p : http.pedidos)
            r << QString::fromUtf8(p.caminho);
        return r;
    }
};

// A file that can't be opened gives an empty array, just like an empty file. Compared with Setup,
// which is never empty, both count as a failure.
QByteArray LerBytes(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The permission string has one character per right, indexed by the enum value: '1' grants and '0'
// denies. All are granted here, and without comDireito only the update right is taken away.
int Logar(bool comDireito)
{
    QString permissao(TLoginAcesso::QtdePermissao(), QLatin1Char('1'));
    if (!comDireito)
        permissao[int(paSistemaAtualizacoes)] = QLatin1Char('0');
    return EntrarTeste(QStringLiteral("atualiza"), QStringLiteral("senha"), permissao).PessoaID;
}

// The history window as the user sees it, then OK.
ExecutorModalRoteiro::Passo VerHistorico(QString *lido)
{
    // The step runs later, when the window opens, so the string behind lido must still exist then.
    // The cast is unchecked: steps have to be queued in the order in which the windows appear.
    return [lido](QDialog &d) {
        auto &h = static_cast<TFormHistoricoAtualizao &>(d);
        *lido = h.HtmlEdNavega->toPlainText();
        h.grab().save(PastaSaidaTestes() + QStringLiteral("/frmHistoricoAtualizacao.png"));
        h.BtnOK->click();
    };
}

// The download window left to itself until it closes.
ExecutorModalRoteiro::Passo Baixar(QString *dataInfo = nullptr)
{
    return [dataInfo](QDialog &d) {
        auto &u = static_cast<TFormUpdate &>(d);
        // Read before the wait, while the window is still up.
        if (dataInfo)
            *dataInfo = u.LblInfoData->text();
        // The wait keeps the event loop turning, which is what lets the download advance. The
        // window must close by itself within 15 seconds; nothing is clicked.
        QTRY_VERIFY_WITH_TIMEOUT(!u.isVisible(), 15000);
    };
}

// How deep the viewer nests tables, as its layout sees them.
int ProfundidadeTabelas(QTextFrame *quadro)
{
    // Takes the deepest branch, adding one for a frame that is a table and nothing for other
    // frames. A table inside a table under the root gives 2; a page without tables gives 0.
    int maior = 0;
    for (QTextFrame *filho : quadro->childFrames())
        maior = qMax(maior, ProfundidadeTabelas(filho) + (qobject_cast<QTextTable *>(filho) ? 1 : 0));
    return maior;
}

// Each table opens inside the cell of the one before. With 2 levels the text runs "nível 1", then
// "nível 2 fundo" in the innermost cell, and then every table is closed. The word "fundo" occurs
// only at the bottom, so finding it proves that the deepest text survived.
QByteArray TabelasAninhadas(int niveis)
{
    QByteArray html = "<html><body><h2>Versão 2.0</h2>";
    for (int i = 1; i <= niveis; ++i)
        html += "<table border=1><tr><td>nível " + QByteArray::number(i);
    html += " fundo";
    for (int i = 0; i < niveis; ++i)
        html += "</td></tr></table>";
    return html + "<p>fim da página</p></body></html>";
}

// The point of the text's first occurrence in the viewer, where a user would click.
QPoint PontoDoTexto(QTextBrowser &b, const QString &texto)
{
    const QTextCursor c = b.document()->find(texto);
    // The point (-1, -1) means not found; the caller checks for it before clicking.
    if (c.isNull())
        return QPoint(-1, -1);
    QTextCursor meio(c);
    // One character into the text, so the point falls between its first two letters and not on the
    // edge of the link. cursorRect answers in viewport coordinates, so the click has to go to the
    // viewport too.
    meio.setPosition(c.selectionStart() + 1);
    return b.cursorRect(meio).center();
}

} // namespace

// Qt Test calls each private slot as a test, once per row where a slot of the same name ending in
// _data supplies rows. init and cleanup run around every row, so each starts with empty scripts,
// no downloaded setup and a user who holds every right.
class TestVerificarAtualizacao : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { RegistrarFormulariosNucleo(); }
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        // Several tests assert that no setup exists at the end; one left by an earlier test would
        // make them fail for the wrong reason.
        QFile::remove(ArquivoSetupAtualizacao());
        AbridorTeste().abertos.clear();
        Respostas().Limpar();
        Modais().Limpar();
        Logar(true);
    }
    void cleanup()
    {
        // A step or answer still queued means that an expected window or question never came,
        // which the test's own checks might miss. A failed check returns at once and skips the
        // lines below, so init clears both scripts again by itself.
        QVERIFY2(Modais().roteiro.isEmpty(), "formulários sobrando no roteiro");
        QVERIFY2(Respostas().roteiro.isEmpty(), "respostas sobrando");
        UsuarioLogado().Limpar();
        m_pasta.reset();
    }

    void infoDoServico_data();
    void infoDoServico();
    void decisao_data();
    void decisao();
    void textoDeProgresso();
    void semDireito();
    void falhaDeConexao();
    void nadaNovoPeloComando();
    void ofertaRecusada();
    void estruturaDiferente();
    void atualizacaoBaixada();
    void downloadCortado();
    void downloadCancelado();
    void downloadSemTamanho();
    void historicoComTabelasAninhadas_data();
    void historicoComTabelasAninhadas();
    void historicoGrandeComoTexto();
    void linksDoHistorico_data();
    void linksDoHistorico();
    void historicoNaoLeArquivosLocais();
    void setupDeOutroEndereco();
    void historicoLocal();
    void sobre();

private:
    // Starts the routine by its registered name and returns its outcome, to be compared with the
    // ra... values.
    int Executar() { return ExecutarRotina(QStringLiteral("VerificarAtualizacao"), nullptr); }
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestVerificarAtualizacao::infoDoServico_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("corpo");
    QTest::addColumn<bool>("lido");
    QTest::addColumn<int>("codigo");
    const QByteArray mesma = QStringLiteral("{\"software\":{\"date\":\"2026-12-20\",\"url_update\":"
                                            "\"https://api.corvane.com.br/s.exe\",\"code\":%1,\"version\":\"1.0.0\"}}")
                                 .arg(CodigoAtual())
                                 .toUtf8();
    QTest::newRow("mesma versão") << 201 << mesma << true << CodigoAtual();
    // Puts a 1 in front of the digits both in the body and in the expected value: a code of 18
    // would become 118, which is higher whatever the current code is.
    QTest::newRow("mais nova") << 201 << QByteArray(mesma).replace("\"code\":", "\"code\":1") << true
                               << QString::number(CodigoAtual()).prepend(QLatin1Char('1')).toInt();
    // The body is valid here and in the next row, so only the status can be the cause of the
    // refusal.
    QTest::newRow("erro") << 500 << mesma << false << 0;
    QTest::newRow("200 não é 201") << 200 << mesma << false << 0;
    QTest::newRow("malformada") << 201 << QByteArray("{\"software\":{\"date\":") << false << 0;
    // Well-formed JSON, but with neither version nor address: parsing alone is not enough for the
    // information to count as read.
    QTest::newRow("sem versão") << 201 << QByteArray("{\"software\":{\"date\":\"2026-12-20\",\"code\":2}}") << false
                                << 0;
}

void TestVerificarAtualizacao::infoDoServico()
{
    QFETCH(int, status);
    QFETCH(QByteArray, corpo);
    QFETCH(bool, lido);
    QFETCH(int, codigo);
    Servico servico;
    servico.statusInfo = status;
    servico.info = corpo;
    TAtualizacaoSistema a;
    QCOMPARE(a.LoadInfoTodos(), lido);
    // The local version has to be known even when the service gives nothing usable, so it is
    // checked for every row.
    QCOMPARE(a.CodigoVersaoAtual(), CodigoAtual());
    QCOMPARE(a.DataVersaoAtual(), VersionInfoValue(QStringLiteral("DateVersion")));
    // The server values are compared only after a successful load. The date arrives as 2026-12-20
    // and must come out as 20/12/2026.
    if (lido) {
        QCOMPARE(a.CodigoVersaoServer(), codigo);
        QCOMPARE(a.DataVersaoServer(), QStringLiteral("20/12/2026"));
        QCOMPARE(a.VersaoServer(), QStringLiteral("1.0.0"));
        QCOMPARE(a.URLDownloadServer(), QStringLiteral("https://api.corvane.com.br/s.exe"));
    }
    // Exactly one request, also for the rows that fail: an error is not retried.
    QCOMPARE(servico.http.pedidos.size(), 1);
    QCOMPARE(servico.http.pedidos.constFirst().cabecalhos.value("authorization").left(6), QByteArray("Basic "));
}

// An update is offered when the server's code is higher or when the expected and installed
// database structures differ. An older server, 17 against 18, offers nothing, while a structure
// difference counts in both directions, 2 against 3 and 3 against 2.
void TestVerificarAtualizacao::decisao_data()
{
    QTest::addColumn<int>("server");
    QTest::addColumn<int>("atual");
    QTest::addColumn<int>("esperada");
    QTest::addColumn<int>("instalada");
    QTest::addColumn<bool>("oferece");
    QTest::newRow("iguais") << 18 << 18 << 2 << 2 << false;
    QTest::newRow("servidor mais novo") << 19 << 18 << 2 << 2 << true;
    QTest::newRow("servidor mais velho") << 17 << 18 << 2 << 2 << false;
    QTest::newRow("estrutura diferente") << 18 << 18 << 2 << 3 << true;
    QTest::newRow("estrutura antiga") << 18 << 18 << 3 << 2 << true;
}

void TestVerificarAtualizacao::decisao()
{
    QFETCH(int, server);
    QFETCH(int, atual);
    QFETCH(int, esperada);
    QFETCH(int, instalada);
    QFETCH(bool, oferece);
    QCOMPARE(AtualizacaoDisponivel(server, atual, esperada, instalada), oferece);
    // The flag picks the wording: true speaks of a new version, false of a change to the database
    // structure. The arguments are fixed, so the result is the same for every row.
    QCOMPARE(PerguntaAtualizacao(true, QStringLiteral("2.0"), QStringLiteral("20/12/2026")),
             QStringLiteral("Já está disponível a versão 2.0, lançada em 20/12/2026. Deseja atualizar?"));
    QCOMPARE(PerguntaAtualizacao(false, QStringLiteral("2.0"), QStringLiteral("20/12/2026")),
             QStringLiteral("Existe uma atualização para a estrutura da sua base de dados, presente na versão 2.0, "
                            "lançada no dia 20/12/2026. \r\n\r\nDeseja atualizar?"));
}

void TestVerificarAtualizacao::textoDeProgresso()
{
    // 512 Kb in 60 seconds is 8,53 Kb/sec. The 1536 Kb still to come take 180 seconds at that
    // rate, hence 3,00 min left. Numbers use the Brazilian format, with a point for thousands and
    // a comma for decimals.
    QCOMPARE(TextoProgressoDownload(512 * 1024, 2048 * 1024, 60000),
             QStringLiteral("512,00 of 2.048,00 Kb processados, velocidade 8,53 Kb/sec, tempo 1,00 min, "
                            "restante 3,00 min"));
    // Without a size the bytes received are what there is to tell.
    QCOMPARE(TextoProgressoDownload(0, -1, 0),
             QStringLiteral("0,00 Kb recebidos (tamanho não informado pelo servidor), velocidade 0,00 Kb/sec, "
                            "tempo 0,00 min"));
    // A size of 0 counts as unknown, just like -1, and then no remaining time is given. 300 Kb in
    // 30 seconds makes 10,00 Kb/sec and half a minute. The case above, with no time elapsed, must
    // show a speed of zero instead of dividing by it.
    QCOMPARE(TextoProgressoDownload(300 * 1024, 0, 30000),
             QStringLiteral("300,00 Kb recebidos (tamanho não informado pelo servidor), velocidade 10,00 Kb/sec, "
                            "tempo 0,50 min"));
}

void TestVerificarAtualizacao::semDireito()
{
    // The service is up although it should not be reached: only then does an empty request list
    // prove that the permission is checked before anything goes over the network.
    Servico servico;
    // init has already logged in a user with every right, who has to go first.
    UsuarioLogado().Limpar();
    QString permissao(TLoginAcesso::QtdePermissao(), QLatin1Char('1'));
    permissao[int(paSistemaAtualizacoes)] = QLatin1Char('0');
    EntrarTeste(QStringLiteral("semdireito"), QStringLiteral("senha"), permissao);
    QCOMPARE(Executar(), int(raRecusada));
    QCOMPARE(Respostas().Ultima(), QStringLiteral("Sem Permissão Acesso|Você não tem acesso para esta funcionalidade. "
                                                  "Consulte o AdminMaster para mais detalhes."));
    QVERIFY(servico.http.pedidos.isEmpty());
}

void TestVerificarAtualizacao::falhaDeConexao()
{
    qputenv("TAVOLITE_API_URL", ServidorHttpTeste::EnderecoSemServidor().toUtf8());
    // The guard clears the variable even when a check below fails, since a failed check returns
    // from the test at once.
    const auto limpar = qScopeGuard([] { qunsetenv("TAVOLITE_API_URL"); });
    QCOMPARE(Executar(), int(raFalhou));
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.constFirst().titulo, Titulo);
    QCOMPARE(Respostas().chamadas.constFirst().tipo, msgErro);
    // Only the start is compared; whatever follows it in the message is left open.
    QVERIFY(Respostas().chamadas.constFirst().mensagem.startsWith(
        QStringLiteral("Aconteceu um erro ao conectar ao servidor. Tente novamente!")));
    QVERIFY(Modais().abertos.isEmpty());
}

void TestVerificarAtualizacao::nadaNovoPeloComando()
{
    Servico servico;
    // With the same code and the same structure the routine stays silent: no message and no
    // window.
    QCOMPARE(Executar(), int(raNadaNovo));
    QVERIFY(Respostas().chamadas.isEmpty());
    QVERIFY(Modais().abertos.isEmpty());
}

void TestVerificarAtualizacao::ofertaRecusada()
{
    Servico servico;
    servico.Oferecer(CodigoAtual() + 1);
    // Queued before the run, because the question is asked, and needs its answer, while Executar
    // is still working.
    Respostas().Responder(msgRNao);
    QCOMPARE(Executar(), int(raOferecida));
    QCOMPARE(Respostas().Ultima(),
             Titulo + QStringLiteral("|Já está disponível a versão 2.0.0, lançada em 20/12/2026. Deseja atualizar?"));
    QCOMPARE(Respostas().chamadas.constFirst().tipo, msgInterrogacao);
    QVERIFY(Modais().abertos.isEmpty());
    // Only the information was requested: after a "no", neither the history page nor the setup is
    // fetched.
    QCOMPARE(servico.Caminhos().size(), 1);
}

void TestVerificarAtualizacao::estruturaDiferente()
{
    Servico servico;
    // The service still offers the running code, so the shifted structure number is the only
    // reason for an offer, and the question must use the structure wording.
    BDTeste().exec(QStringLiteral("UPDATE tb_BDVersion SET VersionID = VersionID + 5"));
    Respostas().Responder(msgRNao);
    QCOMPARE(Executar(), int(raOferecida));
    QCOMPARE(Respostas().Ultima(),
             Titulo + QStringLiteral("|Existe uma atualização para a estrutura da sua base de dados, presente na "
                                     "versão 2.0.0, lançada no dia 20/12/2026. \r\n\r\nDeseja atualizar?"));
}

void TestVerificarAtualizacao::atualizacaoBaixada()
{
    Servico servico;
    servico.Oferecer(CodigoAtual() + 1);
    Respostas().Responder(msgRSim);
    QString historico, dataInfo;
    // The history comes first and the download after it, so the steps are queued in that order;
    // the list of opened windows below confirms it.
    Modais().Responder(VerHistorico(&historico));
    Modais().Responder(Baixar(&dataInfo));
    QCOMPARE(Executar(), int(raOferecida));
    QCOMPARE(Modais().abertos, QStringList({"TFormHistoricoAtualizao", "TFormUpdate"}));
    QVERIFY2(historico.contains(QStringLiteral("Novidades da 2.0")), qPrintable(historico));
    QCOMPARE(dataInfo, QStringLiteral("2.0.0 - 20/12/2026"));
    QCOMPARE(LerBytes(ArquivoSetupAtualizacao()), Setup);
    // The offer and the closing message, nothing in between.
    QCOMPARE(Respostas().chamadas.size(), 2);
    QCOMPARE(Respostas().chamadas.at(1).titulo, Titulo);
    QCOMPARE(Respostas().chamadas.at(1).mensagem,
             QStringLiteral("A atualização da versão 2.0.0 foi baixada e salva em:\r\n\r\n%1\r\n\r\nFeche o Tavolite e "
                            "instale a atualização a partir dessa pasta.")
                 .arg(QDir::toNativeSeparators(ArquivoSetupAtualizacao())));
    // The folder is opened, not the setup itself: installing is left to the user, as the message
    // says.
    QCOMPARE(AbridorTeste().abertos, QStringList {QFileInfo(ArquivoSetupAtualizacao()).absolutePath()});
    // The full conversation in order: information, history, setup. An extra or repeated request
    // would fail here.
    QCOMPARE(servico.Caminhos(), QStringList({"/v1/software/info/update/" + VersionInfoValue("SoftwareID"),
                                              "/updates/hist_versao_tavolite.html", "/download/tavolite_2.0.exe"}));
}

void TestVerificarAtualizacao::downloadCortado()
{
    Servico servico;
    servico.Oferecer(CodigoAtual() + 1);
    servico.setupCortado = true;
    // An older setup left from before is not taken for this one.
    QFile antigo(ArquivoSetupAtualizacao());
    QVERIFY(QDir().mkpath(QFileInfo(antigo).absolutePath()) && antigo.open(QIODevice::WriteOnly));
    // This stale file must be gone at the end. Had it stayed, it could pass for the new setup
    // after a failed download.
    antigo.write("velho");
    antigo.close();
    Respostas().Responder(msgRSim);
    QString historico;
    Modais().Responder(VerHistorico(&historico));
    Modais().Responder(Baixar());
    QCOMPARE(Executar(), int(raOferecida));
    QCOMPARE(Respostas().chamadas.size(), 2);
    QCOMPARE(Respostas().chamadas.at(1).tipo, msgErro);
    QVERIFY(Respostas().chamadas.at(1).mensagem.startsWith(
        QStringLiteral("Não foi possível baixar a atualização. Tente novamente!")));
    QVERIFY(!QFile::exists(ArquivoSetupAtualizacao()));
    // The pattern also catches partial files under a longer name, hidden ones included, so a cut
    // download must leave nothing behind.
    QVERIFY(QDir(QFileInfo(ArquivoSetupAtualizacao()).absolutePath())
                .entryList({QStringLiteral("tavolite_setup*")}, QDir::Files | QDir::Hidden)
                .isEmpty());
    QVERIFY(AbridorTeste().abertos.isEmpty());
}

void TestVerificarAtualizacao::downloadCancelado()
{
    Servico servico;
    servico.Oferecer(CodigoAtual() + 1);
    // A copy of the normal handler, taken before it is replaced, so the new one can call it and
    // change only the answer to the setup.
    const auto antes = servico.http.aoReceber;
    servico.http.aoReceber = [&](const PedidoRecebido &p) {
        antes(p);
        // Set on every request, so the information and the history are still answered and the
        // routine gets as far as the download.
        servico.http.responder = p.caminho != "/download/tavolite_2.0.exe"; // the setup never arrives
    };
    Respostas().Responder(msgRSim);
    QString historico;
    Modais().Responder(VerHistorico(&historico));
    Modais().Responder([](QDialog &d) {
        auto &u = static_cast<TFormUpdate &>(d);
        // Cancelling means something only once the transfer is running, so the step waits for
        // that.
        QTRY_VERIFY(u.DwDownload->Ocupado());
        u.grab().save(PastaSaidaTestes() + QStringLiteral("/frmUpdate.png"));
        // Neither Esc nor closing stops it.
        QTest::keyClick(&u, Qt::Key_Escape);
        u.close();
        QVERIFY(u.isVisible());
        // Each answer is queued right before the click that asks for it. After "no" the window
        // stays and the transfer goes on; after "yes" it closes as cancelled and not completed.
        Respostas().Responder(msgRNao);
        u.BtnCancelar->click();
        QVERIFY(u.isVisible() && u.DwDownload->Ocupado());
        Respostas().Responder(msgRSim);
        u.BtnCancelar->click();
        QVERIFY(u.Cancelado);
        QVERIFY(!u.Completado);
        QVERIFY(!u.isVisible());
    });
    QCOMPARE(Executar(), int(raOferecida));
    QCOMPARE(Respostas().Textos().count(QStringLiteral("Deseja cancelar o download de atualização?")), 2);
    QVERIFY(!QFile::exists(ArquivoSetupAtualizacao()));
    QVERIFY(AbridorTeste().abertos.isEmpty());
    // The offer and the two cancel questions: cancelling brings neither an error nor a success
    // message.
    QCOMPARE(Respostas().chamadas.size(), 3);
}

void TestVerificarAtualizacao::downloadSemTamanho()
{
    Servico servico;
    servico.Oferecer(CodigoAtual() + 1);
    servico.setupSemTamanho = true;
    Respostas().Responder(msgRSim);
    QString historico, meio;
    Modais().Responder(VerHistorico(&historico));
    Modais().Responder([&](QDialog &d) {
        auto &u = static_cast<TFormUpdate &>(d);
        // A third of it came and the rest waits: the window tells how much arrived.
        QTRY_VERIFY2(u.LblInfo->text().startsWith(
                         QStringLiteral("100,00 Kb recebidos (tamanho não informado pelo servidor), velocidade ")),
                     qPrintable(u.LblInfo->text()));
        // Kept now because the label is overwritten below; its ending is checked after the run.
        meio = u.LblInfo->text();
        QCOMPARE(u.PbDownload->maximum(), 0); // a busy bar, not 0 %
        u.grab().save(PastaSaidaTestes() + QStringLiteral("/frmUpdateSemTamanho.png"));
        // The whole line shows, "min" included, also the longest one with a size.
        QVERIFY(u.LblInfo->heightForWidth(u.LblInfo->width()) <= u.LblInfo->height());
        // 250 MiB less one byte over two hours gives long numbers in every field. The height
        // needed at the label's width must not exceed its real height, or the last words would be
        // cut off.
        u.LblInfo->setText(TextoProgressoDownload(250 * 1024 * 1024 - 1, 250 * 1024 * 1024, 2 * 3600 * 1000));
        QVERIFY(u.LblInfo->heightForWidth(u.LblInfo->width()) <= u.LblInfo->height());
        // Releases the remaining 200 KiB and the ending, so the window can finish and close by
        // itself.
        servico.http.Continuar();
        QTRY_VERIFY_WITH_TIMEOUT(!u.isVisible(), 15000);
        QVERIFY(u.Completado);
    });
    QCOMPARE(Executar(), int(raOferecida));
    QVERIFY2(meio.endsWith(QStringLiteral(" min")), qPrintable(meio));
    QCOMPARE(LerBytes(ArquivoSetupAtualizacao()), Setup);
    QCOMPARE(Respostas().chamadas.size(), 2);
    QCOMPARE(Respostas().chamadas.at(1).tipo, msgInformacao);
}

void TestVerificarAtualizacao::historicoComTabelasAninhadas_data()
{
    QTest::addColumn<int>("niveis");
    QTest::newRow("uma") << 1;
    QTest::newRow("três") << 3;
    QTest::newRow("vinte e cinco") << 25;
    QTest::newRow("cem") << 100;
}

// A page that would cost the layout twice as much per level reaches the viewer with its tables
// nested a few levels at most, and with all its text.
void TestVerificarAtualizacao::historicoComTabelasAninhadas()
{
    QFETCH(int, niveis);
    Servico servico;
    servico.pagina = TabelasAninhadas(niveis);
    // Checks the test page itself first: it must really be as deep as the row says, or the limit
    // below would prove nothing.
    QCOMPARE(HtmlBounds::tableDepth(QString::fromUtf8(servico.pagina)), niveis);
    TFormHistoricoAtualizao h;
    // The source is chosen before show. The document is read right after it without any wait, so
    // the page has to be in the viewer by the time show returns.
    h.TipoAtualizacao = atServer;
    h.show();
    // One level stays 1 and three stay 3, while 25 and 100 come down to 3.
    QCOMPARE(ProfundidadeTabelas(h.HtmlEdNavega->document()->rootFrame()), qMin(niveis, 3));
    const QString texto = h.HtmlEdNavega->toPlainText();
    // Flattening may drop tables but not text: the innermost cell must still be there, as must the
    // heading before the tables and the paragraph after them.
    QVERIFY2(texto.contains(QStringLiteral("nível %1 fundo").arg(niveis)), qPrintable(texto));
    QVERIFY(texto.contains(QStringLiteral("Versão 2.0")) && texto.contains(QStringLiteral("fim da página")));
    h.grab().save(PastaSaidaTestes() + QStringLiteral("/frmHistoricoAninhado%1.png").arg(niveis));
}

void TestVerificarAtualizacao::historicoGrandeComoTexto()
{
    // Over half a megabyte of nested tables: its text only.
    Servico servico;
    // At roughly 50 bytes a level this comes to about 2 MB. The bold tag at the front is there for
    // the check below: if the markup were still interpreted, the first block would be bold.
    servico.pagina = "<b>Versão 2.0</b>" + TabelasAninhadas(40000);
    QVERIFY(servico.pagina.size() > HtmlBounds().maxChars);
    TFormHistoricoAtualizao h;
    h.TipoAtualizacao = atServer;
    h.show();
    QTextDocument *doc = h.HtmlEdNavega->document();
    QCOMPARE(ProfundidadeTabelas(doc->rootFrame()), 0);
    QVERIFY(!doc->begin().charFormat().font().bold());
    const QString texto = h.HtmlEdNavega->toPlainText();
    QVERIFY(texto.startsWith(QStringLiteral("Versão 2.0")));
    // No angle bracket may remain: the tags have to be removed, not shown as text.
    QVERIFY(!texto.contains(QLatin1Char('<')));
    QVERIFY(texto.contains(QStringLiteral("nível 40000 fundo")));
    QVERIFY(texto.size() <= HtmlBounds().maxChars + 4);
}

void TestVerificarAtualizacao::linksDoHistorico_data()
{
    QTest::addColumn<QString>("link");
    QTest::addColumn<QString>("aberto"); // empty: refused; {site}: the site's address
    QTest::newRow("https") << "https://www.corvane.com.br/notas?v=2"
                           << "https://www.corvane.com.br/notas?v=2";
    QTest::newRow("http") << "http://exemplo.com.br/a"
                          << "http://exemplo.com.br/a";
    QTest::newRow("relativo ao site") << "/notas/2.0.html"
                                      << "{site}/notas/2.0.html";
    QTest::newRow("file") << "file:///etc/passwd"
                          << "";
    QTest::newRow("file sem barras") << "FILE:/etc/hosts"
                                     << "";
    QTest::newRow("javascript") << "javascript:alert(1)"
                                << "";
    QTest::newRow("mailto") << "mailto:contato@corvane.com.br"
                            << "";
    QTest::newRow("ftp") << "ftp://exemplo.com.br/setup.exe"
                         << "";
}

// Only http and https leave the window, clicked as the user clicks them.
void TestVerificarAtualizacao::linksDoHistorico()
{
    QFETCH(QString, link);
    QFETCH(QString, aberto);
    Servico servico;
    // The server's address is known only once it runs, so the row carries a placeholder. Rows
    // without it are left unchanged.
    aberto.replace(QStringLiteral("{site}"), servico.http.endereco());
    // Escaped so that an ampersand or a quote in the link can't break the attribute.
    servico.pagina = "<html><body><p>Notas da versão: <a href=\"" + link.toHtmlEscaped().toUtf8()
        + "\">clique aqui</a></p></body></html>";
    TFormHistoricoAtualizao h;
    h.TipoAtualizacao = atServer;
    h.show();
    // The position of the text is only dependable once the window is really on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&h));
    const QPoint ponto = PontoDoTexto(*h.HtmlEdNavega, QStringLiteral("clique aqui"));
    QVERIFY(ponto.x() >= 0);
    // Makes sure that the point hits the link. Without this, a click that missed would look like a
    // refusal in the rows that expect nothing to open.
    QCOMPARE(h.HtmlEdNavega->anchorAt(ponto), link);
    QTest::mouseClick(h.HtmlEdNavega->viewport(), Qt::LeftButton, {}, ponto);
    if (aberto.isEmpty()) {
        QVERIFY2(AbridorTeste().abertos.isEmpty(), qPrintable(AbridorTeste().abertos.join(' ')));
        // A refused link is not ignored silently: the user gets exactly one warning.
        QCOMPARE(Respostas().chamadas.size(), 1);
        QCOMPARE(Respostas().chamadas.at(0).titulo, QStringLiteral("Histórico de Atualizações"));
        QCOMPARE(Respostas().chamadas.at(0).tipo, msgAtencao);
        QVERIFY(Respostas().chamadas.at(0).mensagem.startsWith(QStringLiteral("Este link não foi aberto")));
    } else {
        QCOMPARE(AbridorTeste().abertos, QStringList {aberto});
        QVERIFY(Respostas().chamadas.isEmpty());
    }
    QVERIFY(h.isVisible());
}

// A page from the site reads no file of this machine, by address or by path.
void TestVerificarAtualizacao::historicoNaoLeArquivosLocais()
{
    QTemporaryDir pasta;
    const QString figura = pasta.filePath(QStringLiteral("foto.png"));
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::red);
    // The picture must exist and be readable, otherwise an empty result below would only mean that
    // the file was missing.
    QVERIFY(imagem.save(figura));
    Servico servico;
    servico.pagina = "<p>Versão 2.0</p><img src=\"" + QUrl::fromLocalFile(figura).toEncoded() + "\"><img src=\""
        + figura.toUtf8() + "\">";
    TFormHistoricoAtualizao h;
    h.TipoAtualizacao = atServer;
    h.show();
    QVERIFY(h.HtmlEdNavega->toPlainText().contains(QStringLiteral("Versão 2.0")));
    // Asks the viewer directly, since the page would look much the same either way. The three
    // forms are a file address, a bare path and a relative name.
    QVERIFY(h.HtmlEdNavega->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(figura)).isNull());
    QVERIFY(h.HtmlEdNavega->loadResource(QTextDocument::ImageResource, QUrl(figura)).isNull());
    QVERIFY(h.HtmlEdNavega->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("foto.png"))).isNull());
}

void TestVerificarAtualizacao::setupDeOutroEndereco()
{
    Servico servico;
    // The offer itself is valid and so is the history; only the address of the setup lies outside
    // the service. The refusal therefore comes in the download window, which closes by itself and
    // leaves no file.
    servico.Oferecer(CodigoAtual() + 1, QStringLiteral("https://outro.exemplo.com/tavolite_setup.exe"));
    Respostas().Responder(msgRSim);
    QString historico;
    Modais().Responder(VerHistorico(&historico));
    Modais().Responder(Baixar());
    QCOMPARE(Executar(), int(raOferecida));
    QCOMPARE(Respostas().chamadas.size(), 2);
    QVERIFY(Respostas().chamadas.at(1).mensagem.contains(QStringLiteral("não pertence ao serviço de atualização")));
    QVERIFY(!QFile::exists(ArquivoSetupAtualizacao()));
    QCOMPARE(servico.http.pedidos.size(), 2); // the information and the history, nothing else
}

void TestVerificarAtualizacao::historicoLocal()
{
    const QString arquivo = TFormHistoricoAtualizao::ArquivoHistoricoLocal();
    // Starts without the page to see the notice for a missing one. The guard removes the file
    // written further down, also when a check fails.
    QFile::remove(arquivo);
    const auto remover = qScopeGuard([&] { QFile::remove(arquivo); });
    {
        TFormHistoricoAtualizao h;
        h.TipoAtualizacao = atLocal;
        h.show();
        QCOMPARE(h.windowTitle(), QStringLiteral("Histórico de Atualizações"));
        QVERIFY(h.HtmlEdNavega->toPlainText().contains(QStringLiteral("não foi encontrado")));
    }
    QFile f(arquivo);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // The page declares no character set, yet its accents and dash must come out intact in the
    // comparison below.
    f.write("<html><body><h2>Versão 1.0 — lançamento</h2></body></html>");
    f.close();
    // The page kept beside the program shows its own pictures, and nothing from elsewhere.
    const QString figura = QFileInfo(arquivo).absolutePath() + QStringLiteral("/hist_figura_teste.png");
    const auto removerFigura = qScopeGuard([&] { QFile::remove(figura); });
    QImage imagem(8, 8, QImage::Format_RGB32);
    imagem.fill(Qt::blue);
    QVERIFY(imagem.save(figura));
    QTemporaryDir fora;
    // A real picture outside the program's folder, so that an empty result below means refused and
    // not missing.
    QVERIFY(imagem.save(fora.filePath(QStringLiteral("fora.png"))));
    TFormHistoricoAtualizao h;
    h.TipoAtualizacao = atLocal;
    h.show();
    QCOMPARE(h.HtmlEdNavega->toPlainText(), QStringLiteral("Versão 1.0 — lançamento"));
    // The counterpart to the refusals: a picture beside the page does load, so the checks after it
    // don't pass merely because nothing loads at all.
    QVERIFY(!h.HtmlEdNavega->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("hist_figura_teste.png")))
                 .isNull());
    QVERIFY(h.HtmlEdNavega->loadResource(QTextDocument::ImageResource, QUrl::fromLocalFile(fora.filePath("fora.png")))
                .isNull());
    // The same outside picture again, this time by a path relative to the program's folder, which
    // must not be a way out of it.
    QVERIFY(h.HtmlEdNavega
                ->loadResource(QTextDocument::ImageResource,
                               QUrl(QDir(QCoreApplication::applicationDirPath())
                                        .relativeFilePath(fora.filePath(QStringLiteral("fora.png")))))
                .isNull());
    QTest::keyClick(&h, Qt::Key_Escape);
    QVERIFY(!h.isVisible());
}

void TestVerificarAtualizacao::sobre()
{
    {
        // As the user sees it, with the maker's own addresses.
        TFormSobre f;
        f.show();
        QCOMPARE(f.LblSite->text(), QStringLiteral("https://www.corvane.com.br"));
        QCOMPARE(f.LblEmail->text(), QStringLiteral("contato@corvane.com.br"));
        // The box fades in, so full opacity is reached only after a while, and the picture is
        // taken then.
        QTRY_COMPARE(f.Alpha(), 255);
        f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmSobre.png"));
    }
    // Created only now because it redirects the site address: the first box had to show the
    // built-in one, while this second box must show and open the server's.
    Servico servico;
    TFormSobre f;
    f.show();
    QCOMPARE(f.LblNomeEmpresa->text(), QStringLiteral("Corvane - Sistemas de Informação"));
    QCOMPARE(f.LblSoftwareVersao->text(), QStringLiteral("Versão:") + VersionInfoValue(QStringLiteral("FileVersion")));
    QCOMPARE(f.LblSoftwareData->text(), QStringLiteral("Data: ") + VersionInfoValue(QStringLiteral("DateVersion")));
    QCOMPARE(f.LblSoftwareNome->text(), QStringLiteral("Tavolite"));
    QCOMPARE(f.LblSite->text(), servico.http.endereco());
    QCOMPARE(f.ImgClose->toolTip(), QStringLiteral("Fechar"));
    QTest::mouseClick(f.LblSite, Qt::LeftButton);
    QCOMPARE(AbridorTeste().abertos, QStringList {servico.http.endereco()});
    // Queued before the click, since the history window opens and waits within it. From the about
    // box it must show the local page, not the one from the site.
    Modais().Responder([](QDialog &d) {
        QCOMPARE(static_cast<TFormHistoricoAtualizao &>(d).TipoAtualizacao, atLocal);
        d.accept();
    });
    QTest::mouseClick(f.LblHistAtualizacao, Qt::LeftButton);
    QCOMPARE(Modais().abertos, QStringList {"TFormHistoricoAtualizao"});
    // The close picture fades the box out.
    QTest::mouseClick(f.ImgClose, Qt::LeftButton);
    // The direction changes at once, but the box disappears only when the fade is over, hence the
    // wait on the next check.
    QCOMPARE(f.FadeType(), ftOut);
    QTRY_VERIFY(!f.isVisible());
}

// Supplies the program's main function. The generated moc file is included after it because the
// Q_OBJECT class is declared in this source file and not in a header.
TAVOLITE_TEST_MAIN(TestVerificarAtualizacao)
#include "tst_verificaratualizacao.moc"
