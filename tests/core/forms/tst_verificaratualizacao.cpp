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
#include "platform/VersionInfo.h"
#include "tests/support/BancoTeste.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"
#include "tests/support/ServidorHttpTeste.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QTextBrowser>

namespace {

const QString Titulo = QStringLiteral("Atualização");
const QByteArray Setup = QByteArray(300 * 1024, 'x') + "fim do instalador";
const QByteArray PaginaHistorico = "<html><body><h1>Novidades da 2.0</h1></body></html>";

int CodigoAtual()
{
    return VersionInfoValue(QStringLiteral("CodeVersion")).toInt();
}

// The maker's service on this machine: the update information, the history page and the setup,
// each by its path.
struct Servico
{
    ServidorHttpTeste http;
    int statusInfo = 201;
    QByteArray info;
    int statusSetup = 200;
    bool setupCortado = false;

    Servico()
    {
        http.UsarComoServico();
        qputenv("TAVOLITE_SITE_URL", http.endereco().toUtf8());
        Oferecer(CodigoAtual());
        http.aoReceber = [this](const PedidoRecebido &p) {
            http.truncar = false;
            http.status = 200;
            if (p.caminho.startsWith("/v1/software/info/update/")) {
                http.status = statusInfo;
                http.corpo = info;
            } else if (p.caminho == "/updates/hist_versao_tavolite.html") {
                http.corpo = PaginaHistorico;
            } else if (p.caminho == "/download/tavolite_2.0.exe") {
                http.status = statusSetup;
                http.corpo = Setup;
                http.truncar = setupCortado;
            } else {
                http.status = 404;
                http.corpo = "nada";
            }
        };
    }
    ~Servico()
    {
        qunsetenv("TAVOLITE_API_URL");
        qunsetenv("TAVOLITE_SITE_URL");
    }
    void Oferecer(int codigo, const QString &url = QString())
    {
        info = QStringLiteral("{\"software\":{\"date\":\"2026-12-20\",\"url_update\":\"%1\",\"code\":%2,"
                              "\"version\":\"2.0.0\"}}")
                   .arg(url.isEmpty() ? http.endereco() + QStringLiteral("/download/tavolite_2.0.exe") : url)
                   .arg(codigo)
                   .toUtf8();
    }
    QStringList Caminhos() const
    {
        QStringList r;
        for (const PedidoRecebido &p : http.pedidos)
            r << QString::fromUtf8(p.caminho);
        return r;
    }
};

QByteArray LerBytes(const QString &arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
        if (dataInfo)
            *dataInfo = u.LblInfoData->text();
        QTRY_VERIFY_WITH_TIMEOUT(!u.isVisible(), 15000);
    };
}

} // namespace

class TestVerificarAtualizacao : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { RegistrarFormulariosNucleo(); }
    void init()
    {
        m_pasta = std::make_unique<PastaTeste>();
        QFile::remove(ArquivoSetupAtualizacao());
        AbridorTeste().abertos.clear();
        Respostas().Limpar();
        Modais().Limpar();
        Logar(true);
    }
    void cleanup()
    {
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
    void setupDeOutroEndereco();
    void historicoLocal();
    void sobre();

private:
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
    QTest::newRow("mais nova") << 201 << QByteArray(mesma).replace("\"code\":", "\"code\":1") << true
                               << QString::number(CodigoAtual()).prepend(QLatin1Char('1')).toInt();
    QTest::newRow("erro") << 500 << mesma << false << 0;
    QTest::newRow("200 não é 201") << 200 << mesma << false << 0;
    QTest::newRow("malformada") << 201 << QByteArray("{\"software\":{\"date\":") << false << 0;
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
    QCOMPARE(a.CodigoVersaoAtual(), CodigoAtual());
    QCOMPARE(a.DataVersaoAtual(), VersionInfoValue(QStringLiteral("DateVersion")));
    if (lido) {
        QCOMPARE(a.CodigoVersaoServer(), codigo);
        QCOMPARE(a.DataVersaoServer(), QStringLiteral("20/12/2026"));
        QCOMPARE(a.VersaoServer(), QStringLiteral("1.0.0"));
        QCOMPARE(a.URLDownloadServer(), QStringLiteral("https://api.corvane.com.br/s.exe"));
    }
    QCOMPARE(servico.http.pedidos.size(), 1);
    QCOMPARE(servico.http.pedidos.constFirst().cabecalhos.value("authorization").left(6), QByteArray("Basic "));
}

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
    QCOMPARE(PerguntaAtualizacao(true, QStringLiteral("2.0"), QStringLiteral("20/12/2026")),
             QStringLiteral("Já está disponível a versão 2.0, lançada em 20/12/2026. Deseja atualizar?"));
    QCOMPARE(PerguntaAtualizacao(false, QStringLiteral("2.0"), QStringLiteral("20/12/2026")),
             QStringLiteral("Existe uma atualização para a estrutura da sua base de dados, presente na versão 2.0, "
                            "lançada no dia 20/12/2026. \r\n\r\nDeseja atualizar?"));
}

void TestVerificarAtualizacao::textoDeProgresso()
{
    QCOMPARE(TextoProgressoDownload(512 * 1024, 2048 * 1024, 60000),
             QStringLiteral("512,00 of 2.048,00 Kb processados, velocidade 8,53 Kb/sec, tempo 1,00 min, "
                            "restante 3,00 min"));
    QCOMPARE(TextoProgressoDownload(0, -1, 0),
             QStringLiteral("0,00 of 0,00 Kb processados, velocidade 0,00 Kb/sec, tempo 0,00 min, restante 0,00 min"));
}

void TestVerificarAtualizacao::semDireito()
{
    Servico servico;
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
    const auto limpar = qScopeGuard([] { qunsetenv("TAVOLITE_API_URL"); });
    QCOMPARE(Executar(), int(raFalhou));
    QCOMPARE(Respostas().chamadas.size(), 1);
    QCOMPARE(Respostas().chamadas.constFirst().titulo, Titulo);
    QCOMPARE(Respostas().chamadas.constFirst().tipo, msgErro);
    QVERIFY(Respostas().chamadas.constFirst().mensagem.startsWith(
        QStringLiteral("Aconteceu um erro ao conectar ao servidor. Tente novamente!")));
    QVERIFY(Modais().abertos.isEmpty());
}

void TestVerificarAtualizacao::nadaNovoPeloComando()
{
    Servico servico;
    QCOMPARE(Executar(), int(raNadaNovo));
    QVERIFY(Respostas().chamadas.isEmpty());
    QVERIFY(Modais().abertos.isEmpty());
}

void TestVerificarAtualizacao::ofertaRecusada()
{
    Servico servico;
    servico.Oferecer(CodigoAtual() + 1);
    Respostas().Responder(msgRNao);
    QCOMPARE(Executar(), int(raOferecida));
    QCOMPARE(Respostas().Ultima(),
             Titulo + QStringLiteral("|Já está disponível a versão 2.0.0, lançada em 20/12/2026. Deseja atualizar?"));
    QCOMPARE(Respostas().chamadas.constFirst().tipo, msgInterrogacao);
    QVERIFY(Modais().abertos.isEmpty());
    QCOMPARE(servico.Caminhos().size(), 1);
}

void TestVerificarAtualizacao::estruturaDiferente()
{
    Servico servico;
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
    Modais().Responder(VerHistorico(&historico));
    Modais().Responder(Baixar(&dataInfo));
    QCOMPARE(Executar(), int(raOferecida));
    QCOMPARE(Modais().abertos, QStringList({"TFormHistoricoAtualizao", "TFormUpdate"}));
    QVERIFY2(historico.contains(QStringLiteral("Novidades da 2.0")), qPrintable(historico));
    QCOMPARE(dataInfo, QStringLiteral("2.0.0 - 20/12/2026"));
    QCOMPARE(LerBytes(ArquivoSetupAtualizacao()), Setup);
    QCOMPARE(Respostas().chamadas.size(), 2);
    QCOMPARE(Respostas().chamadas.at(1).titulo, Titulo);
    QCOMPARE(Respostas().chamadas.at(1).mensagem,
             QStringLiteral("A atualização da versão 2.0.0 foi baixada e salva em:\r\n\r\n%1\r\n\r\nFeche o Tavolite e "
                            "instale a atualização a partir dessa pasta.")
                 .arg(QDir::toNativeSeparators(ArquivoSetupAtualizacao())));
    QCOMPARE(AbridorTeste().abertos, QStringList {QFileInfo(ArquivoSetupAtualizacao()).absolutePath()});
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
    QVERIFY(QDir(QFileInfo(ArquivoSetupAtualizacao()).absolutePath())
                .entryList({QStringLiteral("tavolite_setup*")}, QDir::Files | QDir::Hidden)
                .isEmpty());
    QVERIFY(AbridorTeste().abertos.isEmpty());
}

void TestVerificarAtualizacao::downloadCancelado()
{
    Servico servico;
    servico.Oferecer(CodigoAtual() + 1);
    const auto antes = servico.http.aoReceber;
    servico.http.aoReceber = [&](const PedidoRecebido &p) {
        antes(p);
        servico.http.responder = p.caminho != "/download/tavolite_2.0.exe"; // the setup never arrives
    };
    Respostas().Responder(msgRSim);
    QString historico;
    Modais().Responder(VerHistorico(&historico));
    Modais().Responder([](QDialog &d) {
        auto &u = static_cast<TFormUpdate &>(d);
        QTRY_VERIFY(u.DwDownload->Ocupado());
        u.grab().save(PastaSaidaTestes() + QStringLiteral("/frmUpdate.png"));
        // Neither Esc nor closing stops it.
        QTest::keyClick(&u, Qt::Key_Escape);
        u.close();
        QVERIFY(u.isVisible());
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
    QCOMPARE(Respostas().chamadas.size(), 3);
}

void TestVerificarAtualizacao::setupDeOutroEndereco()
{
    Servico servico;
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
    f.write("<html><body><h2>Versão 1.0 — lançamento</h2></body></html>");
    f.close();
    TFormHistoricoAtualizao h;
    h.TipoAtualizacao = atLocal;
    h.show();
    QCOMPARE(h.HtmlEdNavega->toPlainText(), QStringLiteral("Versão 1.0 — lançamento"));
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
        QTRY_COMPARE(f.Alpha(), 255);
        f.grab().save(PastaSaidaTestes() + QStringLiteral("/frmSobre.png"));
    }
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
    Modais().Responder([](QDialog &d) {
        QCOMPARE(static_cast<TFormHistoricoAtualizao &>(d).TipoAtualizacao, atLocal);
        d.accept();
    });
    QTest::mouseClick(f.LblHistAtualizacao, Qt::LeftButton);
    QCOMPARE(Modais().abertos, QStringList {"TFormHistoricoAtualizao"});
    // The close picture fades the box out.
    QTest::mouseClick(f.ImgClose, Qt::LeftButton);
    QCOMPARE(f.FadeType(), ftOut);
    QTRY_VERIFY(!f.isVisible());
}

TAVOLITE_TEST_MAIN(TestVerificarAtualizacao)
#include "tst_verificaratualizacao.moc"
