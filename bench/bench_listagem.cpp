// The clients list over 100,000 persons: the first page (count and rows), a page far down the
// list, the page after it, and a name search, through the list form (query, rows and grid) and
// the same statements through the raw C API filling a plain grid with the page, in the same run. Prints each time and
// the ratio; goal: every step of the list under 30 ms.
#include "bench/Comparacao.h"
#include "bench/GradeBruta.h"
#include "bench/LinhasBrutas.h"
#include "core/forms/frmListagemGenerico.h"
#include "core/uFuncoes.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"
#include "registries/forms/frmListagemClientes.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

// Person keys, the raw anchors and the printed total depend on this size. At 50 rows a page the
// list has 2,000 pages, and page 1500 covers rows 74,951 to 75,000.
constexpr int N = 100000;
constexpr int Rodadas = 7;

// LEFT JOIN on both document tables, since Povoar gives a person a row in just one of them; an
// inner join on both would return nobody.
const QString Origem = QStringLiteral("FROM tb_Cliente INNER JOIN tb_Pessoa P ON P.ID = tb_Cliente.pessoaID "
                                      "LEFT JOIN tb_Pessoa_Juridica PJ ON PJ.pessoaID = tb_Cliente.pessoaID "
                                      "LEFT JOIN tb_Pessoa_Fisica PF ON PF.pessoaID = tb_Cliente.pessoaID");
const QString Campos = QStringLiteral("SELECT P.ID, P.ativo, P.tipoPessoa, P.nome, PF.cpf, PJ.cnpj ");

// Three inserts a person make 300,000 rows. One transaction holds them, so SQLite syncs once at
// the commit instead of after each insert, and four statements prepared once serve the whole loop.
void Povoar(Database &db)
{
    static const QStringList nomes {QStringLiteral("Elétrica São João"), QStringLiteral("Painéis Conceição"),
                                    QStringLiteral("José Ação Montagens"), QStringLiteral("Quadros do Brasil"),
                                    QStringLiteral("Maria Antônia")};
    Transaction tx(db);
    Statement pessoa(db,
                     QStringLiteral("INSERT INTO tb_Pessoa (tipoPessoa, nome, nome_NAOACENTO, ativo) "
                                    "VALUES (:TIPO, :NOME, :SEM, :ATIVO)"));
    Statement pf(db, QStringLiteral("INSERT INTO tb_Pessoa_Fisica (pessoaID, cpf, sexo) VALUES (:ID, :DOC, 'M')"));
    Statement pj(db, QStringLiteral("INSERT INTO tb_Pessoa_Juridica (pessoaID, cnpj) VALUES (:ID, :DOC)"));
    Statement cliente(db, QStringLiteral("INSERT INTO tb_Cliente (pessoaID) VALUES (:ID)"));
    for (int i = 1; i <= N; ++i) {
        // Two persons in three are PF: i = 1 and 2 get a cpf, i = 3 a cnpj. The document text is
        // 10,000,000,000 + i, so it is unique and eleven digits long in both tables.
        const bool fisica = i % 3 != 0;
        const QString nome = nomes.at(i % nomes.size()) + QStringLiteral(" %1").arg(i);
        // SQLite refuses new bindings on a statement that has been stepped until it is reset.
        pessoa.reset();
        pessoa.bind(QStringLiteral("TIPO"), fisica ? QStringLiteral("PF") : QStringLiteral("PJ"))
            .bind(QStringLiteral("NOME"), nome)
            .bind(QStringLiteral("SEM"), RemoverAcentos(nome))
            .bind(QStringLiteral("ATIVO"), i % 50 == 0 ? 0 : 1)
            .exec();
        // Read before the document and client inserts, which replace the connection's last row ID.
        const qint64 id = db.lastInsertId();
        Statement &doc = fisica ? pf : pj;
        doc.reset();
        doc.bind(QStringLiteral("ID"), id).bind(QStringLiteral("DOC"), QString::number(10000000000LL + i)).exec();
        cliente.reset();
        cliente.bind(QStringLiteral("ID"), id).exec();
    }
    tx.commit();
}

// The raw C API doing the list's statements: the count and the key of a page read as text, the
// page's rows into a plain grid.
struct Bruto
{
    // Opened and closed by main, as the struct has no destructor. The grid is a widget, so a Bruto
    // can exist only after the QApplication.
    sqlite3 *db = nullptr;
    QTableWidget grade;

    int Linhas(const QString &sql, const QList<QVariant> &valores = {}) { return LinhasBrutas(db, sql, valores); }
    int Pagina(const QString &sql, const QList<QVariant> &valores = {})
    {
        return LinhasNaGradeBruta(db, grade, sql, valores);
    }
};

qint64 Medir(const std::function<void()> &passo)
{
    return MelhorTempo(Rodadas, passo);
}

// Both times are nanoseconds. With 12 ms against 8 ms the line shows 1.50x and "< 30 ms"; the
// limit looks at the list's own time, not at the ratio.
void Linha(const char *passo, qint64 nosso, qint64 bruto)
{
    std::printf("%-34s lista %7.2f ms   C bruto %7.2f ms   razão %5.2fx   %s\n", passo, nosso / 1e6, bruto / 1e6,
                double(nosso) / double(bruto), nosso < 30'000'000 ? "< 30 ms" : "ACIMA DE 30 ms");
}

} // namespace

// The order matters: the platform is set before QApplication picks its plugin, the database is
// filled and registered before the form, which is given no connection, and the raw side opens the
// same file last.
int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("listagem.db"));
    CriarBancoDados(arquivo);
    Database db;
    db.open(arquivo);
    db.registerAs(QStringLiteral("BD"));
    Povoar(db);
    // Run before the raw connection opens, so that it loads the planner's statistics along with
    // the schema.
    db.exec(QStringLiteral("ANALYZE"));

    Bruto bruto;
    sqlite3_open_v2(arquivo.toUtf8().constData(), &bruto.db, SQLITE_OPEN_READWRITE, nullptr);

    TFormListagemClientes lista;
    lista.Preparar();
    // %1 takes a WHERE clause or an empty string, so the three kinds of page share one statement.
    const QString pagina = Campos + Origem + QStringLiteral(" %1 ORDER BY tb_Cliente.pessoaID DESC LIMIT 50");
    // The whole list is counted and skipped on the role table's key alone, a search on its joins.
    const QString contar = QStringLiteral("SELECT COUNT(*) FROM tb_Cliente");
    const QString contarBusca = QStringLiteral("SELECT COUNT(*) ") + Origem;
    const QString limite = QStringLiteral("SELECT pessoaID FROM tb_Cliente ORDER BY pessoaID DESC LIMIT 1 OFFSET ?");
    const QString nome = QStringLiteral("WHERE P.nome_NAOACENTO LIKE ? ESCAPE '\\'");

    std::printf("Listagem de clientes com %d pessoas (melhor de %d rodadas)\n", N, Rodadas);

    lista.EdtBusca->clear();
    const qint64 n1 = Medir([&] { lista.Buscar(); });
    const qint64 b1 = Medir([&] {
        bruto.Linhas(contar);
        bruto.Pagina(pagina.arg(QString()));
    });
    Linha("primeira página (total + 50 linhas)", n1, b1);

    // The search is repeated in each round, to match the count the raw side also repeats before it
    // skips to the page.
    const qint64 n2 = Medir([&] { lista.Buscar(), lista.CarregarPagina(1500); });
    const qint64 b2 = Medir([&] {
        bruto.Linhas(contar);
        // The offset 1499 * 50 - 1 = 74,949 lands on the last key of page 1499, the bound after
        // which page 1500 starts.
        bruto.Linhas(limite, {1499 * 50 - 1});
        bruto.Pagina(pagina.arg(QStringLiteral("WHERE tb_Cliente.pessoaID < ?")), {25001});
    });
    Linha("página 1500 (aberta direto)", n2, b2);

    // Alternates between 1501 and 1500, so that a round does not ask for the page already shown.
    const qint64 n3 = Medir([&] { lista.CarregarPagina(lista.PaginaAtual == 1500 ? 1501 : 1500); });
    // With person IDs from 1 to 100,000, page 1500 ends at 25001, so this reads 25000 down to
    // 24951 by key, with no offset to skip.
    const qint64 b3
        = Medir([&] { bruto.Pagina(pagina.arg(QStringLiteral("WHERE tb_Cliente.pessoaID < ?")), {25001}); });
    Linha("página seguinte", n3, b3);

    // Matches the "Painéis Conceição" names whose number starts with 9: 91, 96, 901 and so on,
    // 2,222 persons or 45 pages of 50.
    lista.EdtBusca->setText(QStringLiteral("CONCEICAO 9"));
    const qint64 n4 = Medir([&] { lista.Buscar(); });
    const qint64 b4 = Medir([&] {
        bruto.Linhas(contarBusca + QLatin1Char(' ') + nome, {QStringLiteral("%CONCEICAO 9%")});
        bruto.Pagina(pagina.arg(nome), {QStringLiteral("%CONCEICAO 9%")});
    });
    Linha("busca por nome (total + 50 linhas)", n4, b4);
    std::printf("  (busca: %d registros, %d páginas)\n", lista.TotalRegistros(), lista.QtdePaginas());

    sqlite3_close(bruto.db);
    return 0;
}
