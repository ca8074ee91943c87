/*
 * Draws the help pictures by opening the real windows, filling them with sample data and saving
 * what they paint as PNG files. The setup slot prepares a test folder, a logged-in user, the
 * registered forms and a small company, and the test slots share that state. Each window goes
 * through Figura, which limits the width, and Gravar, which checks and saves it. The last slot
 * looks at the pictures kept in the source tree, which are the ones just drawn only when the
 * output variable points there.
 */
#include "core/forms/frmBlocoNotas.h"
#include "core/uFormulariosRegistrados.h"
#include "core/uKVHelpers.h"
#include "platform/Database.h"
#include "registries/forms/frmAgenda.h"
#include "registries/forms/frmAgendaDetalhe.h"
#include "registries/uCliente.h"
#include "registries/uFabricante.h"
#include "registries/uFormulariosCadastros.h"
#include "registries/uFornecedor.h"
#include "registries/uFuncionario.h"
#include "tests/support/FormulariosTeste.h"
#include "tests/support/LoginTeste.h"
#include "tests/support/MainTeste.h"
#include "tests/support/PastaTeste.h"
#include "tests/support/RespostasTeste.h"

#include <QDirIterator>
#include <QImage>
#include <QPlainTextEdit>
#include <QTabBar>

// The pictures of the help pages, made from the windows themselves over a sample company a
// customer would recognise. Run with TAVOLITE_FIGURAS_AJUDA set to resources/help/img to
// write them there after a window changed; otherwise they go to the tests' output folder.
namespace {

// As wide as a picture is kept: the help window and the PDF manual draw it narrower when they
// must, never wider.
constexpr int LarguraMaximaFigura = 720;

QString PastaFiguras()
{
    QString p = qEnvironmentVariable("TAVOLITE_FIGURAS_AJUDA");
    if (p.isEmpty())
        p = PastaSaidaTestes() + QStringLiteral("/figuras_ajuda");
    QDir().mkpath(p);
    return p;
}

// Gives the ID of the row with that text, or -1 when there is none. Only values can be bound in
// SQL, so the table and column names are placed in the statement itself and must be literals from
// this code.
int IDPorNome(const QString &tabela, const QString &coluna, const QString &nome)
{
    Statement st(Database::named(QStringLiteral("BD")),
                 QStringLiteral("SELECT ID FROM %1 WHERE %2 = :NOME").arg(tabela, coluna));
    st.bind(QStringLiteral("NOME"), nome);
    return st.next() ? st.value(0).toInt() : -1;
}

// The newest person is taken to be the one with the highest ID, so this must run right after the
// insert it asks about, before another person is saved.
int UltimaPessoa()
{
    Statement st(Database::named(QStringLiteral("BD")), QStringLiteral("SELECT MAX(ID) FROM tb_Pessoa"));
    return st.next() ? st.value(0).toInt() : 0;
}

void Telefone(int pessoa, const QString &dd, const QString &numero, const QString &tipo, const QString &operadora)
{
    Statement st(Database::named(QStringLiteral("BD")),
                 QStringLiteral("INSERT INTO tb_Telefone_Pessoa (pessoaID, ddNumero, telefone, tipoTelefoneID,"
                                " tipoOperadoraID) VALUES (:P, :DD, :T, :TIPO, :OP)"));
    st.bind(QStringLiteral("P"), pessoa);
    st.bind(QStringLiteral("DD"), dd);
    st.bind(QStringLiteral("T"), numero);
    st.bind(QStringLiteral("TIPO"),
            IDPorNome(QStringLiteral("tb_Tipo_Telefone"), QStringLiteral("descricaoTipo"), tipo));
    st.bind(QStringLiteral("OP"),
            IDPorNome(QStringLiteral("tb_Operadora"), QStringLiteral("nomeOperadora"), operadora));
    st.exec();
}

int Funcionario(const QString &nome, const QString &sexo, const QString &profissao, const QString &email)
{
    TFuncionario f;
    f.Nome = nome;
    f.Sexo = sexo;
    f.Email = email;
    f.MostrarAgenda = true;
    f.ProfissaoID = IDPorNome(QStringLiteral("tb_Profissao"), QStringLiteral("nomeProfissao"), profissao);
    // QVERIFY leaves with a bare return, which a function returning int cannot use, so a failed
    // save ends the whole run here.
    if (!f.Salvar(false))
        qFatal("funcionário de exemplo não gravado");
    return UltimaPessoa();
}

// The caller passes a temporary of the kind of person wanted, such as TClientePJ or TFornecedorPJ,
// and the reference to the base lets one function fill them all without copying.
int Empresa(TPessoa &&p, const QString &nome, const QString &email)
{
    p.Nome = nome;
    p.Email = email;
    p.MostrarAgenda = true;
    if (!p.Salvar(false))
        qFatal("empresa de exemplo não gravada");
    return UltimaPessoa();
}

// The phone book of a company that assembles electrical boards in Campinas: its staff, the
// builders and the hospital it sells to, the distributors and makers it buys from.
void CadastrarEmpresaExemplo()
{
    const int ana
        = Funcionario(QStringLiteral("Ana Beatriz Moreira"), QStringLiteral("F"),
                      QStringLiteral("ENGENHEIRO ELETRICISTA"), QStringLiteral("ana.moreira@serraazul.com.br"));
    // agenda() opens Ana's details and expects two phone rows, so these two calls and that count
    // change together.
    Telefone(ana, QStringLiteral("19"), QStringLiteral("98765-4321"), QStringLiteral("CELULAR"),
             QStringLiteral("VIVO"));
    Telefone(ana, QStringLiteral("19"), QStringLiteral("3254-7700"), QStringLiteral("COMERCIAL"),
             QStringLiteral("EMBRATEL"));
    Funcionario(QStringLiteral("Carlos Eduardo Nunes"), QStringLiteral("M"), QStringLiteral("ELETRICISTA MONTADOR"),
                QString());
    Funcionario(QStringLiteral("Élida Santos Ferreira"), QStringLiteral("F"), QStringLiteral("ORÇAMENTISTA"),
                QStringLiteral("elida@serraazul.com.br"));
    const int jose = Funcionario(QStringLiteral("José Antônio Pereira"), QStringLiteral("M"),
                                 QStringLiteral("ALMOXARIFE"), QString());
    // Adds a role to a person already saved rather than a new person: four staff, five customers,
    // two suppliers and one maker make the 12 rows agenda() expects, with Ana and Voltrix listed
    // once each.
    TPessoa::AdicionarComo(ana, caCliente);
    Telefone(jose, QStringLiteral("19"), QStringLiteral("99122-3344"), QStringLiteral("WHATSAPP"),
             QStringLiteral("TIM"));

    const int horizonte = Empresa(TClientePJ(), QStringLiteral("Construtora Horizonte Ltda"),
                                  QStringLiteral("compras@horizonte.com.br"));
    Telefone(horizonte, QStringLiteral("19"), QStringLiteral("3212-4500"), QStringLiteral("COMERCIAL"),
             QStringLiteral("CLARO"));
    Empresa(TClientePJ(), QStringLiteral("Hospital São Lucas"), QStringLiteral("manutencao@hsaolucas.org.br"));
    Empresa(TClientePJ(), QStringLiteral("Condomínio Jardim das Flores"), QString());
    Empresa(TClientePF(), QStringLiteral("Márcio Albuquerque"), QStringLiteral("marcio.alb@gmail.com"));
    Empresa(TClientePJ(), QStringLiteral("Supermercado Bom Preço Ltda"), QString());
    const int voltrix = Empresa(TFornecedorPJ(), QStringLiteral("Voltrix Componentes Elétricos"),
                                QStringLiteral("vendas@voltrix.com.br"));
    TPessoa::AdicionarComo(voltrix, caFabricante);
    Empresa(TFornecedorPJ(), QStringLiteral("Cabos Paulista Distribuidora"),
            QStringLiteral("pedidos@cabospaulista.com.br"));
    Empresa(TFabricantePJ(), QStringLiteral("Ártico Painéis e Barramentos"), QString());
}

// Paints the window without its system frame. On a screen with two pixels per point, a 720 x 560
// window gives a 1440 x 1120 image, which comes back as 720 x 560; an image within the limit is
// left as it is.
QImage Figura(QWidget &janela)
{
    QImage figura = janela.grab().toImage();
    if (figura.width() > LarguraMaximaFigura)
        figura = figura.scaledToWidth(LarguraMaximaFigura, Qt::SmoothTransformation);
    return figura;
}

// A failed check leaves only this function: the slot that called it goes on, though the test is
// already marked as failed.
void Gravar(const QImage &figura, const QString &nome)
{
    // A null image is 0 wide and would pass the width check below.
    QVERIFY(!figura.isNull());
    QVERIFY(figura.width() <= LarguraMaximaFigura);
    QVERIFY2(figura.save(PastaFiguras() + QLatin1Char('/') + nome), qPrintable(nome));
}

QStringList Nomes(const TFormAgenda &f)
{
    QStringList r;
    for (int row = 0; row < f.NxGridGridListagemAgenda->rowCount(); ++row)
        r << CelulaTexto(f.NxGridGridListagemAgenda, 2, row);
    return r;
}

} // namespace

class TestFigurasAjuda : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The forms are registered before agenda() asks for one by its class name, and the company is
    // saved last, into the database the windows will read.
    void initTestCase()
    {
        m_pasta = std::make_unique<PastaTeste>();
        LogarUsuarioTeste();
        RegistrarFormulariosCadastros();
        CadastrarEmpresaExemplo();
    }
    void cleanupTestCase() { m_pasta.reset(); }

    void agenda();
    void blocoDeNotas();
    void figurasGuardadasCabemNaAjuda();

private:
    std::unique_ptr<PastaTeste> m_pasta;
};

void TestFigurasAjuda::agenda()
{
    std::unique_ptr<QDialog> d = CriarFormulario(QStringLiteral("TFormAgenda"), nullptr);
    auto *f = qobject_cast<TFormAgenda *>(d.get());
    QVERIFY(f);
    f->resize(720, 560);
    f->show();
    QCOMPARE(Nomes(*f).size(), 12);
    // In the order a reader looks for them, accented names among their letter.
    QCOMPARE(Nomes(*f).first(), QStringLiteral("Ana Beatriz Moreira"));
    // Ordered by character code, Á comes after Z and this name would be at index 10, behind the
    // ten names with a plain first letter; index 1 shows that it is sorted as an A.
    QCOMPARE(Nomes(*f).indexOf(QStringLiteral("Ártico Painéis e Barramentos")), 1);
    f->NxGridGridListagemAgenda->selectRow(0);
    Gravar(Figura(*f), QStringLiteral("agenda.png"));

    // The answer must be in place before the double click, because the detail window opens and
    // closes inside that call; reject() is what lets it return.
    Modais().Responder([&](QDialog &det) {
        auto &detalhe = static_cast<TFormAgendaDetalhe &>(det);
        QCOMPARE(detalhe.NxGridTelefone->rowCount(), 2);
        Gravar(Figura(det), QStringLiteral("agenda_detalhe.png"));
        det.reject();
    });
    f->NxGridGridListagemAgendaCellDblClick(0);
    QCOMPARE(Modais().abertos, QStringList {"TFormAgendaDetalhe"});
    QVERIFY(Respostas().chamadas.isEmpty());
}

void TestFigurasAjuda::blocoDeNotas()
{
    TFormBlocoNotas f;
    f.resize(640, 440);
    f.show();
    f.MemConteudo->setPlainText(
        QStringLiteral("Pendências da semana\n\n"
                       "- Ligar para a Construtora Horizonte: confirmar a entrega do QGBT do bloco B.\n"
                       "- Conferir o estoque de disjuntores DIN 32 A antes de aprovar o orçamento 0158.\n"
                       "- Hospital São Lucas: visita técnica na quinta-feira, às 9h, com a Ana.\n"
                       "- Pedir à Voltrix a cotação dos barramentos de cobre 3/4\" x 1/4\"."));
    Gravar(Figura(f), QStringLiteral("bloco_notas.png"));
    // The text set above was not saved, so the No is queued before close() for the question it
    // raises.
    Respostas().Responder(msgRNao);
    f.close();
}

// The pictures the help pages show fit the help window as it opens, scaled at most a little.
void TestFigurasAjuda::figurasGuardadasCabemNaAjuda()
{
    const QString pasta
        = QFileInfo(QFINDTESTDATA("../../resources/help/index.html")).absolutePath() + QStringLiteral("/img");
    QDirIterator it(pasta, {QStringLiteral("*.png")}, QDir::Files);
    int figuras = 0;
    while (it.hasNext()) {
        const QImage figura(it.next());
        QVERIFY2(!figura.isNull() && figura.width() <= LarguraMaximaFigura, qPrintable(it.fileName()));
        ++figuras;
    }
    // Without this floor, an empty or missing folder would pass with no picture checked.
    QVERIFY(figuras >= 3);
}

TAVOLITE_TEST_MAIN(TestFigurasAjuda)
#include "tst_figurasajuda.moc"
