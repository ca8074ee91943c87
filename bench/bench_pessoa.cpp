// Opening a person with 20 phones, 10 bank accounts, 50 scanned documents and 20 additional
// contacts in the person form, and saving it again; beside it a raw-SQLite baseline that reads
// the same rows into texts and writes them back in one transaction. Prints the best of several
// runs: the window's opening with the raw reads for scale (goal: shown within 40 ms), the save
// with its ratio.
#include "bench/Comparacao.h"
#include "bench/LinhasBrutas.h"
#include "core/uConexaoBD.h"
#include "core/uConfigSys.h"
#include "core/uKVMsgBox.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"
#include "registries/forms/frmCadGenPessoa.h"
#include "registries/uFornecedor.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <cstdio>
#include <sqlite3.h>

namespace {

// CriarPessoa and the raw inserts share these counts. The contacts' GUID ends in 10 + i, which has
// to stay at two digits to keep the usual length, so up to 90 contacts fit.
constexpr int Telefones = 20, Contas = 10, Documentos = 50, Contatos = 20, Rodadas = 7;

// Answers OK to each message, so the save does not stop at a dialog that nobody can close in an
// unattended run.
class TRespondeOK : public IRespondedorMsg
{
public:
    TCVMsgResult Responder(const QString &, const QString &, TCVTipoMsg) override { return msgROK; }
};

// Works on the connection registered as "BD", so main must have connected before the first call.
void Exec(const QString &sql)
{
    Database::named(QStringLiteral("BD")).exec(sql);
}

// Fills the lookup tables, saves the person and then hangs the dependent rows on the ID it
// received. The expression i % 5 + 1 spreads those rows over the lookup IDs 1 to 5.
int CriarPessoa(const QString &pastaDocs)
{
    for (int i = 1; i <= 5; ++i) {
        Exec(QStringLiteral("INSERT INTO tb_Tipo_Telefone (descricaoTipo) VALUES ('TIPO %1')").arg(i));
        Exec(QStringLiteral("INSERT INTO tb_Operadora (nomeOperadora) VALUES ('OPERADORA %1')").arg(i));
        Exec(QStringLiteral("INSERT INTO tb_Banco (codigoBanco, nomeBanco) VALUES ('%1', 'BANCO %1')").arg(i));
        Exec(QStringLiteral("INSERT INTO tb_Profissao (nomeProfissao) VALUES ('CARGO %1')").arg(i));
    }
    TFornecedorPJ p;
    p.Nome = QStringLiteral("ELÉTRICA PAULISTA LTDA");
    p.CNPJ = QStringLiteral("11222333000181");
    p.Salvar();
    // The person must be saved by now, because the rows below store this ID as pessoaID.
    const int id = p.ID;
    for (int i = 0; i < Telefones; ++i)
        Exec(QStringLiteral("INSERT INTO tb_Telefone_Pessoa (pessoaID, ddNumero, telefone, tipoTelefoneID, "
                            "tipoOperadoraID) VALUES (%1, '19', '3232-%2', %3, %3)")
                 .arg(id)
                 .arg(1000 + i)
                 .arg(i % 5 + 1));
    for (int i = 0; i < Contas; ++i)
        Exec(QStringLiteral("INSERT INTO tb_Conta_Bancaria (pessoaID, bancoID, agencia, conta, titular, cpfCNPJ) "
                            "VALUES (%1, %2, '000%2', '1234-%2', 'TITULAR %2', '11.222.333/0001-81')")
                 .arg(id)
                 .arg(i % 5 + 1));
    // Each document gets a small file on disk as well as a row, and nomeAcesso holds the file's
    // name. The folder and the name are simply joined, so pastaDocs must end with a slash.
    for (int i = 0; i < Documentos; ++i) {
        const QString nome = QStringLiteral("DocDigital_%1.pdf").arg(i);
        QFile f(pastaDocs + nome);
        f.open(QIODevice::WriteOnly);
        f.write("%PDF");
        Exec(QStringLiteral("INSERT INTO tb_DocDigitalizado (pessoaID, nomeOrigem, nomeAcesso, descricaoDocumento) "
                            "VALUES (%1, 'documento %2.pdf', '%3', 'DOCUMENTO %2')")
                 .arg(id)
                 .arg(i)
                 .arg(nome));
    }
    for (int i = 0; i < Contatos; ++i)
        Exec(QStringLiteral("INSERT INTO tb_ContatoAdicional (pessoaID, nome, email, ddNumero, telefone, profissaoID, "
                            "tipoTelefoneID, tipoOperadoraID, guid) VALUES (%1, 'CONTATO %2', 'c%2@x.com', '11', "
                            "'9999-%2', 1, 1, 1, '00000000-0000-0000-0000-0000000000%3')")
                 .arg(id)
                 .arg(i)
                 .arg(10 + i));
    return id;
}

struct Tempos
{
    // -1 stands for not measured yet, which Melhor replaces with the first time it gets.
    qint64 abrir = -1, salvar = -1;
    qint64 criar = -1; // of abrir: building the window and its lookups, before the record is read
};

void Melhor(qint64 &melhor, qint64 ns)
{
    if (melhor < 0 || ns < melhor)
        melhor = ns;
}

// Opens a new window in each round and saves through its button, as a user would. The
// configuration is built before the clock starts; the window's constructor is inside the measured
// time.
Tempos Nosso(int id)
{
    Tempos t;
    TConfiguracaoPessoa c;
    c.Nome = QStringLiteral("FormFornecedor");
    c.Titulo = QStringLiteral("Cadastro de Fornecedor");
    // The form receives a function rather than an object, so it can create the entity that matches
    // the type of person: TFornecedorPF for tpPF, TFornecedorPJ for any other value.
    c.CriarEntidade = [](TCVTipoPessoa tipo) -> std::unique_ptr<TPessoa> {
        if (tipo == tpPF)
            return std::make_unique<TFornecedorPF>();
        return std::make_unique<TFornecedorPJ>();
    };
    c.Vinculos = {{QStringLiteral("Cliente"), caCliente, &TPessoa::VinculoCliente},
                  {QStringLiteral("Fabricante"), caFabricante, &TPessoa::VinculoFabricante}};
    QElapsedTimer r;
    r.start();
    TFormCadGenPessoa f;
    f.Configurar(c);
    // Mode, person and type are set before Preparar, which takes no arguments and can learn them
    // only from the form.
    f.Status = mEditar;
    f.IDPessoa = id;
    f.TipoPessoaSelecionada = tpPJ;
    f.Preparar();
    // An intermediate reading without a restart, so abrir below includes this time, and abrir -
    // criar is what show() took.
    t.criar = r.nsecsElapsed();
    f.show();
    t.abrir = r.nsecsElapsed();
    r.restart();
    // click() calls the connected slots directly, so the save has run by the time the clock is
    // read.
    f.BtnSalvarCadastro->click();
    t.salvar = r.nsecsElapsed();
    // A successful save is expected to set RegistroAlterado and clear Alterado. Otherwise a
    // message is printed, and the times are returned all the same.
    if (!f.RegistroAlterado || f.Alterado)
        std::printf("  a gravação falhou\n");
    return t;
}

// The raw baseline: the same reads into texts, the same writes in one transaction, on one
// connection whose statements are prepared once and reused, as our layer keeps them.
Tempos Bruto(sqlite3 *db, PreparadosBrutos &preparados, int id)
{
    Tempos t;
    QStringList textos;
    // Runs a query and keeps each column of each row as text, a NULL becoming an empty string. The
    // texts pile up in textos, from which the inserts later take their values.
    const auto ler = [&](const char *sql, bool comID) {
        sqlite3_stmt *st = preparados(sql);
        if (comID)
            sqlite3_bind_int(st, 1, id);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c)
                textos << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
        // Readies the cached statement for its next use and ends its read.
        sqlite3_reset(st);
    };
    QElapsedTimer r;
    r.start();
    // Some lookups are listed twice and are therefore read twice.
    for (const char *combo :
         {"SELECT ID, estadoCivil FROM tb_Estado_Civil ORDER BY ID",
          "SELECT ID, nomeProfissao FROM tb_Profissao ORDER BY 2",
          "SELECT ID, nomeProfissao FROM tb_Profissao ORDER BY 2",
          "SELECT ID, descricaoTipo FROM tb_Tipo_Telefone ORDER BY 2",
          "SELECT ID, descricaoTipo FROM tb_Tipo_Telefone ORDER BY 2",
          "SELECT ID, nomeOperadora FROM tb_Operadora ORDER BY 2",
          "SELECT ID, nomeOperadora FROM tb_Operadora ORDER BY 2", "SELECT ID, nomeBanco FROM tb_Banco ORDER BY 2",
          "SELECT ID, siglaUF FROM tb_Estado ORDER BY 2",
          "SELECT ID, descricaoNacionalidade FROM tb_Nacionalidade ORDER BY 2"})
        ler(combo, false);
    ler("SELECT * FROM tb_Pessoa P JOIN tb_Pessoa_Juridica J ON J.pessoaID = P.ID JOIN tb_Fornecedor F ON "
        "F.pessoaID = P.ID WHERE P.ID = ?1",
        true);
    ler("SELECT T.ddNumero, T.telefone, T.tipoTelefoneID, TT.descricaoTipo, T.tipoOperadoraID, O.nomeOperadora FROM "
        "tb_Telefone_Pessoa T LEFT JOIN tb_Operadora O ON O.ID = T.tipoOperadoraID LEFT JOIN tb_Tipo_Telefone TT ON "
        "TT.ID = T.tipoTelefoneID WHERE T.pessoaID = ?1 ORDER BY T.ID",
        true);
    ler("SELECT C.bancoID, B.nomeBanco, C.conta, C.agencia, C.titular, C.cpfCNPJ FROM tb_Conta_Bancaria C LEFT JOIN "
        "tb_Banco B ON B.ID = C.bancoID WHERE C.pessoaID = ?1 ORDER BY C.ID",
        true);
    ler("SELECT nomeOrigem, nomeAcesso, descricaoDocumento FROM tb_DocDigitalizado WHERE pessoaID = ?1 ORDER BY ID",
        true);
    ler("SELECT guid, nome, email, ddNumero, telefone, tipoTelefoneID, tipoOperadoraID, profissaoID FROM "
        "tb_ContatoAdicional WHERE pessoaID = ?1 ORDER BY ID",
        true);
    for (const char *papel : {"SELECT COUNT(*) FROM tb_Cliente WHERE pessoaID = ?1",
                              "SELECT COUNT(*) FROM tb_Fabricante WHERE pessoaID = ?1"})
        ler(papel, true);
    t.abrir = r.nsecsElapsed();

    r.restart();
    // Binds the ID only when the statement has a parameter, so BEGIN and COMMIT can use the same
    // helper. One step is enough, as none of these statements returns rows.
    const auto exec = [&](const char *sql) {
        sqlite3_stmt *st = preparados(sql);
        if (sqlite3_bind_parameter_count(st) > 0)
            sqlite3_bind_int(st, 1, id);
        sqlite3_step(st);
        sqlite3_reset(st);
    };
    exec("BEGIN IMMEDIATE");
    // Each column is set to its own value: SQLite carries out the update, but the person's data
    // stays the same.
    exec("UPDATE tb_Pessoa SET nome = nome, nome_NAOACENTO = nome_NAOACENTO, email = email WHERE ID = ?1");
    exec("UPDATE tb_Pessoa_Juridica SET cnpj = cnpj, respNome = respNome WHERE pessoaID = ?1");
    exec("UPDATE tb_Fornecedor SET pessoaID = pessoaID WHERE pessoaID = ?1");
    // The dependent rows are deleted and inserted anew instead of being compared one by one. The
    // deletes must come first, or they would take the new rows with them.
    for (const char *apaga :
         {"DELETE FROM tb_Telefone_Pessoa WHERE pessoaID = ?1", "DELETE FROM tb_Conta_Bancaria WHERE pessoaID = ?1",
          "DELETE FROM tb_DocDigitalizado WHERE pessoaID = ?1", "DELETE FROM tb_ContatoAdicional WHERE pessoaID = ?1"})
        exec(apaga);
    // Column 1 is the person's ID, and colunas must equal the number of parameters in the
    // statement, since the loop binds 2 up to colunas.
    const auto inserir = [&](const char *sql, int n, int colunas) {
        sqlite3_stmt *st = preparados(sql);
        for (int i = 0; i < n; ++i) {
            // A statement that has been stepped accepts no new bindings until it is reset.
            sqlite3_reset(st);
            sqlite3_bind_int(st, 1, id);
            for (int c = 2; c <= colunas; ++c) {
                // Walks through the texts read earlier and starts over at the end: with 5 columns,
                // row 1 takes text 7 for column 2. The qMax avoids a division by zero when nothing
                // was read; value() then returns an empty string.
                const QByteArray v = textos.value((i * colunas + c) % qMax(1, int(textos.size()))).toUtf8();
                sqlite3_bind_text(st, c, v.constData(), int(v.size()), SQLITE_TRANSIENT);
            }
            sqlite3_step(st);
        }
        sqlite3_reset(st);
    };
    inserir("INSERT INTO tb_Telefone_Pessoa (pessoaID, ddNumero, telefone, tipoTelefoneID, tipoOperadoraID) "
            "VALUES (?1, ?2, ?3, ?4, ?5)",
            Telefones, 5);
    inserir("INSERT INTO tb_Conta_Bancaria (pessoaID, bancoID, agencia, conta, titular, cpfCNPJ) VALUES "
            "(?1, ?2, ?3, ?4, ?5, ?6)",
            Contas, 6);
    inserir("INSERT INTO tb_DocDigitalizado (pessoaID, nomeOrigem, nomeAcesso, descricaoDocumento) VALUES "
            "(?1, ?2, ?3, ?4)",
            Documentos, 4);
    inserir("INSERT INTO tb_ContatoAdicional (pessoaID, nome, email, ddNumero, telefone, profissaoID, "
            "tipoTelefoneID, tipoOperadoraID, guid) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
            Contatos, 9);
    // The commit belongs to the measured time, because that is when the changes are made permanent
    // in the file.
    exec("COMMIT");
    t.salvar = r.nsecsElapsed();
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    // The home and XDG folders are redirected before the configuration is loaded, so the run
    // leaves the user's own settings and data alone. They disappear together with the temporary
    // folder.
    qputenv("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CACHE_HOME", dir.filePath(QStringLiteral("cache")).toUtf8());
    qputenv("HOME", dir.path().toUtf8());
    TRespondeOK ok;
    // Only the address is handed over, so ok must live as long as messages can appear; as a local
    // of main it does.
    TKVMsgBox::DefinirRespondedor(&ok);
    ConfigSys().CarregarConfig(false);
    // The configured folders lie in a fresh environment and may not exist yet. This has to follow
    // CarregarConfig, which comes before the first use of the paths.
    QDir().mkpath(ConfigSys().DiretorioBD);
    QDir().mkpath(ConfigSys().DiretorioDocDigitalizado);
    const QString arquivo = dir.filePath(QStringLiteral("bench.db"));
    if (!CriarBancoDados(arquivo))
        return 1;
    // This is the name under which Exec looks up the connection. Name and file must be set before
    // ConectarBD.
    ConexaoBD().Banco = QStringLiteral("BD");
    ConexaoBD().ArquivoDados = arquivo;
    if (!ConexaoBD().ConectarBD())
        return 1;
    // absolutePath() returns no trailing slash, and CriarPessoa needs one to build the file names.
    const int id = CriarPessoa(QDir(ConfigSys().DiretorioDocDigitalizado).absolutePath() + QLatin1Char('/'));

    sqlite3 *db = nullptr;
    // A second connection to the same file that the form uses. The two sides take turns, and the
    // raw one commits before it returns, so it holds no lock when the next window saves.
    sqlite3_open_v2(arquivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    PreparadosBrutos preparados(db);
    Tempos nosso, bruto;
    for (int i = 0; i < Rodadas; ++i) {
        const Tempos a = Nosso(id);
        // Each figure keeps its own minimum, so the best times may come from different rounds, and
        // so may the two in the printed difference abrir - criar.
        Melhor(nosso.abrir, a.abrir);
        Melhor(nosso.criar, a.criar);
        Melhor(nosso.salvar, a.salvar);
        const Tempos b = Bruto(db, preparados, id);
        Melhor(bruto.abrir, b.abrir);
        Melhor(bruto.salvar, b.salvar);
    }
    const auto ms = [](qint64 ns) { return double(ns) / 1e6; };
    std::printf("Pessoa com %d telefones, %d contas, %d documentos e %d contatos (melhor de %d)\n", Telefones, Contas,
                Documentos, Contatos, Rodadas);
    // The cached statements must be finalized before sqlite3_close, which refuses a connection
    // that still has some.
    preparados.Finalizar();
    sqlite3_close(db);
    // The window builds its controls and lookups and shows the record: the raw reads are printed
    // for scale only. Goal: the form shown within 40 ms.
    std::printf("  abrir a janela: %.2f ms (janela e listas %.2f ms + leitura e exibição %.2f ms)  %s\n",
                ms(nosso.abrir), ms(nosso.criar), ms(nosso.abrir - nosso.criar),
                ms(nosso.abrir) < 40 ? "< 40 ms" : "ACIMA DE 40 ms");
    ImprimirReferencia("abrir (janela mostrada)", ms(nosso.abrir), "as leituras brutas", ms(bruto.abrir));
    ImprimirComparacao("salvar (uma transação)", ms(nosso.salvar), ms(bruto.salvar));
    ConexaoBD().DesconectarBD();
    // The exit code uses a wider limit than the printed goal: a window shown in 45 ms is reported
    // as above 40 ms, yet the program returns 0. Code 2 means too slow, while 1 is returned when
    // the setup fails.
    return ms(nosso.abrir) < 100 && ms(nosso.salvar) < 100 ? 0 : 2;
}
