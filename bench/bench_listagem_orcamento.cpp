// The budget list over 20,000 budgets (open, and each kind of filter), the copy and the revision
// of the 50-board, 300-line, 3,000-product budget, and 30 photos of 12 megapixels opened as
// thumbnails: ours against the raw C API (or plain Qt) doing the same work, in the same run; a
// list's page fills a plain grid on the raw side as it fills ours.
// Goals: the list under 50 ms, a copy or revision under 300 ms, the 30 thumbnails under 1 s.
#include "bench/Comparacao.h"
#include "bench/GradeBruta.h"
#include "bench/LinhasBrutas.h"
#include "bench/OrcamentoGrande.h"
#include "budgets/forms/frmListagemOrcamento.h"
#include "budgets/forms/frmVisualizadorFotos.h"
#include "budgets/uCopiaOrcamento.h"
#include "budgets/uNumeroOrcamento.h"
#include "budgets/uOrcamento.h"
#include "budgets/uOrcamentoDetalheItem.h"
#include "budgets/uOrcamentoItem.h"
#include "core/uCamposCustomizados.h"
#include "core/uConexaoBD.h"
#include "core/uFuncoes.h"
#include "core/uImagemReduzida.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>

namespace {

// The large budget comes on top of these, so the list holds 20,001 until Copias adds more.
constexpr int Orcamentos = 20000;
constexpr int Clientes = 400;
constexpr int Rodadas = 9;
constexpr int Fotos = 30;

// 20,000 budgets of 400 clients over two years, besides the large budget (ID 1), which gets a
// client and three drawings.
void PovoarOrcamentos(const QString &arquivo)
{
    // Works on a connection of its own and expects the schema and budget 1 to be in the file
    // already. The rows go in under one transaction, closed just before the ANALYZE.
    sqlite3 *db = nullptr;
    sqlite3_open_v2(arquivo.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    static const char *const nomes[]
        = {"Construtora Ação", "Elétrica São João", "Painéis Conceição", "Indústria Silva", "Hospital Santa Luzia"};
    sqlite3_stmt *p = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tb_Pessoa (tipoPessoa, nome, nome_NAOACENTO, ativo) VALUES ('PJ', ?, ?, 1)", -1,
                       &p, nullptr);
    sqlite3_stmt *c = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO tb_Cliente (pessoaID) VALUES (?)", -1, &c, nullptr);
    QList<qint64> clientes;
    for (int i = 0; i < Clientes; ++i) {
        // The name repeats every five clients and the number tells them apart: i = 13 gives
        // "Indústria Silva 13". The date, client and status of the budgets below also follow from
        // their counter, so both databases can get the same rows.
        const QString nome = QString::fromUtf8(nomes[i % 5]) + QStringLiteral(" %1").arg(i);
        const QByteArray n = nome.toUtf8(), s = RemoverAcentos(nome).toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text at once, so the buffers may die at the end
        // of the round; -1 reads up to the terminating zero.
        sqlite3_bind_text(p, 1, n.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(p, 2, s.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(p);
        sqlite3_reset(p);
        // Taken before the client insert, which would replace the last row ID.
        clientes << sqlite3_last_insert_rowid(db);
        sqlite3_bind_int64(c, 1, clientes.last());
        sqlite3_step(c);
        sqlite3_reset(c);
    }
    sqlite3_finalize(p);
    sqlite3_finalize(c);
    sqlite3_stmt *o = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO tb_Orcamento (orcamentoN, revisao, clienteID, contatoAdicional, dataOrcamento,"
                       " valorOrcamento, statusID, statusMontID, projeto, projeto_NAOACENTO, dataHoraAlteracao)"
                       " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, '01/01/2024 - 10:00')",
                       -1, &o, nullptr);
    const QDate inicio(2024, 1, 1);
    for (int i = 1; i <= Orcamentos; ++i) {
        // Spreads the budgets evenly, about 27 a day: i = 1 falls on 1 January 2024 and i =
        // 20,000, 730 days later, on 31 December 2025. The largest product, 14,600,000, fits an
        // int.
        const QDate data = inicio.addDays(i * 730 / Orcamentos);
        // Every seventh budget is revision 1 of the one before it: i = 7 takes the number built
        // from 6. A search by number can therefore return two rows.
        const int revisao = i % 7 == 0 ? 1 : 0;
        const QByteArray numero = FormatarNumeroOrcamento(data, i - revisao).toUtf8();
        const QByteArray dia = data.toString(Qt::ISODate).toUtf8();
        const QByteArray projeto = QStringLiteral("Subestação %1").arg(i % 97).toUtf8();
        const QByteArray semAcento = QStringLiteral("Subestacao %1").arg(i % 97).toUtf8();
        // 20,000 budgets over 400 clients give each client exactly 50.
        const qint64 cliente = clientes.at(i % Clientes);
        sqlite3_bind_text(o, 1, numero.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int(o, 2, revisao);
        sqlite3_bind_int64(o, 3, cliente);
        sqlite3_bind_text(o, 4, QByteArray::number(cliente).constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(o, 5, dia.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_double(o, 6, 1000 + i % 5000);
        // Cycles through 1, 2 and 3. Status 2 goes to i = 1, 4, 7 up to 19,999, which is 6,667
        // budgets for the status filter to find.
        sqlite3_bind_int(o, 7, 1 + i % 3);
        sqlite3_bind_int(o, 8, i % 5 - 1);
        sqlite3_bind_text(o, 9, projeto.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(o, 10, semAcento.constData(), -1, SQLITE_TRANSIENT);
        sqlite3_step(o);
        sqlite3_reset(o);
    }
    sqlite3_finalize(o);
    // The December 2023 date keeps budget 1 out of the March 2024 filter. The counter is set to
    // the last number used, so the next new budget takes 20,001.
    const QByteArray grande = QStringLiteral("UPDATE tb_Orcamento SET clienteID = %1, contatoAdicional = '%1',"
                                             " projeto = 'Fábrica', projeto_NAOACENTO = 'Fabrica',"
                                             " dataOrcamento = '2023-12-01' WHERE ID = 1;"
                                             "INSERT INTO tb_ProjetoDesenho (orcamentoID, nomeOrigem, nomeAcesso,"
                                             " descricaoDocumento) VALUES (1, 'a.dwg', 'Projeto_a.dwg', 'Planta'),"
                                             " (1, 'b.pdf', 'Projeto_b.pdf', 'Unifilar'),"
                                             " (1, 'c.xlsx', 'Projeto_c.xlsx', 'Lista');"
                                             "UPDATE tb_GeneratorID SET tb_Orcamento = %2;")
                                  .arg(clientes.first())
                                  .arg(Orcamentos)
                                  .toUtf8();
    sqlite3_exec(db, grande.constData(), nullptr, nullptr, nullptr);
    sqlite3_exec(db, "COMMIT; ANALYZE;", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// The list and copy steps use the default rounds; the slower photo steps pass 3, or 1 for the full
// decode.
qint64 Melhor(const std::function<void()> &passo, int rodadas = Rodadas)
{
    return MelhorTempo(rodadas, passo);
}

double Ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The raw C API doing the same statements: every column of every row read as text, a list's
// page into a plain grid.
struct Bruto
{
    // Connected by PrepararBancosOrcamento to a file apart from ours, so the copies written by one
    // side do not grow the tables the other one reads. Main closes it.
    sqlite3 *db = nullptr;
    QTableWidget grade;

    int Linhas(const QString &sql, const QList<QVariant> &valores = {}) { return LinhasBrutas(db, sql, valores); }
    // Count and first page of the list under a condition, the page shown in the grid.
    void Lista(const QString &onde, const QList<QVariant> &valores)
    {
        static const QString origem
            = QStringLiteral(" FROM tb_Orcamento ORC INNER JOIN tb_Pessoa CLIENTE ON CLIENTE.ID = ORC.clienteID ");
        // The count and the page take the same condition and the same values, so the positional
        // parameters of onde must suit both statements.
        Linhas(QStringLiteral("SELECT COUNT(*)") + origem + onde, valores);
        LinhasNaGradeBruta(db, grade,
                           QStringLiteral("SELECT ORC.ID, ORC.orcamentoN, ORC.revisao, ORC.dataOrcamento, CLIENTE.nome,"
                                          " ORC.valorOrcamento, ORC.statusID, ORC.statusMontID")
                               + origem + onde + QStringLiteral(" ORDER BY ORC.ID DESC LIMIT 50"),
                           valores);
    }
    // The copy as one transaction of set-based statements.
    void Copiar(bool revisao)
    {
        // The columns left out are those the INSERT below fills with values of its own, plus ID,
        // which SQLite assigns. A column added to one list must be added to the other.
        static const QString colunas
            = ColunasCopia(TOrcamento::Definicao(),
                           {"ID", "orcamentoN", "revisao", "dataOrcamento", "funcRespOrcID", "funcRespOrcEdicaoID",
                            "dataHoraAlteracao", "statusID", "statusMontID"});
        static const QString linhas = ColunasCopia(TOrcamentoItem::Definicao(), {"ID", "orcamentoID"});
        static const QString detalhes
            = ColunasCopia(TOrcamentoDetalheItem::Definicao(), {"ID", "orcamentoDetalheID", "orcamentoID"});
        // Puts the table alias on the second and later columns; the statement itself writes "D."
        // before the first. "a, b, c" becomes "a, D.b, D.c" here and "D.a, D.b, D.c" in the SQL.
        // It relies on the comma and space that separate the names.
        QString detalhesD = detalhes;
        detalhesD.replace(QStringLiteral(", "), QStringLiteral(", D."));
        // Takes the write lock at the start, before the counter or the highest revision is read.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        // Both strings are SQL text, not values: the number carries its quotes, and the revision
        // can become a subquery. A revision keeps the number and takes the highest revision plus
        // one, so repeated rounds keep counting up.
        QString numero = QStringLiteral("'2612-1'"), rev = QStringLiteral("0");
        if (revisao)
            rev = QStringLiteral("(SELECT MAX(revisao) + 1 FROM tb_Orcamento WHERE orcamentoN = '2612-1')");
        else {
            // Raises the counter and reads the new value in one statement. After 20,000 the first
            // copy is '2612-20001'. The column must be read before the finalize, which frees the
            // row.
            sqlite3_stmt *st = nullptr;
            sqlite3_prepare_v2(db, "UPDATE tb_GeneratorID SET tb_Orcamento = tb_Orcamento + 1 RETURNING tb_Orcamento",
                               -1, &st, nullptr);
            sqlite3_step(st);
            numero = QStringLiteral("'2612-%1'").arg(sqlite3_column_int(st, 0));
            sqlite3_finalize(st);
        }
        Linhas(QStringLiteral("INSERT INTO tb_Orcamento (orcamentoN, revisao, dataOrcamento, funcRespOrcID,"
                              " funcRespOrcEdicaoID, dataHoraAlteracao, statusID, statusMontID, %1) SELECT %2, %3,"
                              " '2026-12-12', 0, 0, '12/12/2026 - 10:00', 1, -1, %1 FROM tb_Orcamento WHERE ID = 1")
                   .arg(colunas, numero, rev));
        // Must be read right here: the inserts of lines, details and drawings change the last row
        // ID, and they need this one as their parent.
        const qint64 novo = sqlite3_last_insert_rowid(db);
        // ORDER BY ID makes the new lines take their IDs in the order of the source lines; the
        // pairing by position in the next statement depends on it.
        Linhas(QStringLiteral("INSERT INTO tb_Orcamento_Itens_Descricao (orcamentoID, %1) SELECT ?, %1"
                              " FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = 1 ORDER BY ID")
                   .arg(linhas),
               {novo});
        // Links the copied details to the copied lines without a loop. Both sets of lines are
        // numbered by ID and joined on the position: if the source lines are 11, 12, 13 and the
        // new ones 61, 62, 63, a detail of 12 is at position 2 and goes to 62. ?1 appears twice
        // but takes one value.
        Linhas(
            QStringLiteral("INSERT INTO tb_Orcamento_Itens_Detalhe (orcamentoDetalheID, orcamentoID, %1)"
                           " SELECT N.ID, ?1, D.%2 FROM tb_Orcamento_Itens_Detalhe D"
                           " JOIN (SELECT ID, ROW_NUMBER() OVER (ORDER BY ID) AS POS"
                           " FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = 1) V ON V.ID = D.orcamentoDetalheID"
                           " JOIN (SELECT ID, ROW_NUMBER() OVER (ORDER BY ID) AS POS"
                           " FROM tb_Orcamento_Itens_Descricao WHERE orcamentoID = ?1) N ON N.POS = V.POS"
                           " ORDER BY D.ID")
                .arg(detalhes, detalhesD),
            {novo});
        Linhas(QStringLiteral("INSERT INTO tb_ProjetoDesenho (orcamentoID, nomeOrigem, nomeAcesso, descricaoDocumento)"
                              " SELECT ?, nomeOrigem, nomeAcesso, descricaoDocumento FROM tb_ProjetoDesenho"
                              " WHERE orcamentoID = 1 ORDER BY ID"),
               {novo});
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
};

// Pairs an action on the form with the WHERE clause that does the same in SQL. Needs the form's
// combos loaded, since the steps choose entries by index.
void Lista(TFormListagemOrcamento &lista, Bruto &b)
{
    using T = TFormListagemOrcamento;
    // The type and the text are captured by value because the returned function runs later, after
    // the arguments are gone. The type is chosen before the text is set and the search runs last.
    const auto texto = [&lista](int tipo, const QString &t) {
        return [&lista, tipo, t] {
            lista.CombTipoBusca->setCurrentIndex(tipo);
            lista.EdtBusca->setText(t);
            lista.Buscar();
        };
    };
    struct Passo
    {
        const char *nome;
        std::function<void()> nosso;
        QString onde;
        QList<QVariant> valores;
    };
    // The number matches budget 10,499 and its revision from i = 10,500, both dated 18 January
    // 2025. "SILVA 13" matches clients 13, 133 and 138, so 150 budgets. "SUBESTACAO 42" matches
    // the 206 budgets whose remainder by 97 is 42.
    const QList<Passo> passos {
        {"abrir (contagem + 1a página)", texto(T::tbNumero, QString()), QString(), {}},
        {"nº orçamento",
         texto(T::tbNumero, QStringLiteral("2501-10499")),
         QStringLiteral("WHERE ORC.orcamentoN = ?"),
         {QStringLiteral("2501-10499")}},
        {"cliente (LIKE)",
         texto(T::tbCliente, QStringLiteral("SILVA 13")),
         QStringLiteral("WHERE CLIENTE.nome_NAOACENTO LIKE ? ESCAPE '\\'"),
         {QStringLiteral("%SILVA 13%")}},
        {"projeto (LIKE)",
         texto(T::tbProjeto, QStringLiteral("SUBESTACAO 42")),
         QStringLiteral("WHERE ORC.projeto_NAOACENTO LIKE ? ESCAPE '\\'"),
         {QStringLiteral("%SUBESTACAO 42%")}},
        {"intervalo de datas",
         [&lista] {
             // March 2024 is days 60 to 90 from the start date, which i = 1,644 to 2,493 fall on:
             // 850 budgets. Both ends count, as in the BETWEEN of the raw side.
             lista.CombTipoBusca->setCurrentIndex(T::tbIntervaloDatas);
             lista.DtDataInicio->setDate(QDate(2024, 3, 1));
             lista.DtDataFim->setDate(QDate(2024, 3, 31));
             lista.BtnFiltrarData->click();
         },
         QStringLiteral("WHERE date(ORC.dataOrcamento) BETWEEN ? AND ?"),
         {QStringLiteral("2024-03-01"), QStringLiteral("2024-03-31")}},
        {"status",
         [&lista] {
             lista.CombTipoBusca->setCurrentIndex(T::tbStatus);
             lista.CombStatus->setCurrentIndex(2);
             lista.BtnFiltrarStatus->click();
         },
         QStringLiteral("WHERE ORC.statusID = ?"),
         {2}},
        {"status montagem",
         [&lista] {
             lista.CombTipoBusca->setCurrentIndex(T::tbStatusMontagem);
             lista.CombStatusMont->setCurrentIndex(4);
             lista.BtnFiltrarStatusMont->click();
         },
         QStringLiteral("WHERE ORC.statusMontID = ?"),
         {4}},
    };
    std::printf("Listagem de orçamentos, %d orçamentos (melhor de %d rodadas)\n", Orcamentos + 1, Rodadas);
    for (const Passo &p : passos) {
        const qint64 n = Melhor(p.nosso);
        const qint64 c = Melhor([&] { b.Lista(p.onde, p.valores); });
        ImprimirComparacao(p.nome, Ms(n), Ms(c));
    }
}

// Must run after the list timings, because the copies stay in the databases. The source is budget
// 1 in all rounds, so the amount copied stays the same while the tables grow.
void Copias(Bruto &b)
{
    std::printf("Cópia e revisão do orçamento de 50 quadros, 300 linhas e 3.000 itens (melhor de %d)\n", Rodadas);
    for (TTipoCopiaOrcamento tipo : {coNovo, coRevisao}) {
        bool ok = true;
        const qint64 n = Melhor([&] {
            TOrcamento novo;
            QString erro;
            // The call stands to the left of && so that it still runs after an earlier failure;
            // the other way round, later rounds would be skipped and time nothing. One failed
            // round is enough to print FALHOU, after the times.
            ok = DuplicarOrcamento(1, tipo, novo, erro) && ok;
        });
        const qint64 c = Melhor([&] { b.Copiar(tipo == coRevisao); });
        ImprimirComparacao(tipo == coNovo ? "cópia (novo número)" : "revisão", Ms(n), Ms(c));
        if (!ok)
            std::printf("  FALHOU\n");
    }
}

void Fotos12MP(const QString &pasta)
{
    // A new QImage holds undefined pixels; the gradient covers the whole area before anything else
    // is drawn. At four bytes a pixel the picture takes 48 MB.
    QImage foto(4000, 3000, QImage::Format_RGB32);
    {
        // The inner block ends the painter before the image is saved.
        QPainter g(&foto);
        QLinearGradient grad(0, 0, 4000, 3000);
        grad.setColorAt(0, QColor(30, 60, 110));
        grad.setColorAt(1, QColor(220, 190, 120));
        g.fillRect(foto.rect(), grad);
        for (int i = 0; i < 400; ++i) // some detail, as a photo has
            g.fillRect(QRect((i * 97) % 3900, (i * 61) % 2900, 60 + i % 80, 40 + i % 50),
                       QColor::fromHsv(i % 360, 120, 200));
    }
    const QString primeira = pasta + QStringLiteral("/Foto_0.jpg");
    foto.save(primeira, "JPG", 90);
    // Copies the encoded file instead of encoding the same picture 29 more times; the decoding
    // still has 30 separate files to open.
    for (int i = 1; i < Fotos; ++i)
        QFile::copy(primeira, pasta + QStringLiteral("/Foto_%1.jpg").arg(i));
    const QSize miniatura(160, 120);
    std::printf("%d fotos de 12 MP (%lld KiB cada) como miniaturas %dx%d (melhor de 3)\n", Fotos,
                QFile(primeira).size() / 1024, miniatura.width(), miniatura.height());
    const auto arquivo = [&pasta](int i) { return pasta + QStringLiteral("/Foto_%1.jpg").arg(i); };
    const qint64 n = Melhor(
        [&] {
            for (int i = 0; i < Fotos; ++i)
                (void)ImagemReduzidaOuAusente(arquivo(i), miniatura);
        },
        3);
    // Plain Qt: the same decoding at the thumbnail's size.
    const qint64 c = Melhor(
        [&] {
            for (int i = 0; i < Fotos; ++i) {
                // size() comes from the header, without decoding, and the target must be set
                // before read() so that the JPEG decoder can already work at a reduced scale.
                // 4000x3000 fitted into 160x120 keeps its 4:3 shape and fills it exactly.
                QImageReader r(arquivo(i));
                r.setScaledSize(r.size().scaled(miniatura, Qt::KeepAspectRatio));
                (void)QPixmap::fromImage(r.read());
            }
        },
        3);
    ImprimirComparacao("30 miniaturas", Ms(n), Ms(c));
    // What a full decode per cell would cost (3 photos, counted for 30): plain Qt both ways, for
    // scale only.
    const qint64 cheia
        = 10
        * Melhor(
              [&] {
                  for (int i = 0; i < 3; ++i)
                      (void)QPixmap::fromImage(
                          QImage(arquivo(i)).scaled(miniatura, Qt::KeepAspectRatio, Qt::SmoothTransformation));
              },
              1);
    ImprimirReferencia("30 fotos inteiras reduzidas depois", Ms(cheia), "as 30 miniaturas em Qt puro", Ms(c));
    const qint64 v = Melhor(
        [&] {
            // A new form in each round, so our time includes building the window as well as
            // loading the photo; it is not shown.
            TFormVisualizarFotos f;
            f.CarregarFoto(arquivo(0));
        },
        3);
    const qint64 vc = Melhor(
        [&] {
            QImageReader r(arquivo(0));
            // Takes the target size from the form's own function, so the raw side follows if the
            // viewer's photo size changes.
            r.setScaledSize(r.size().scaled(TFormVisualizarFotos::TamanhoFoto(), Qt::KeepAspectRatio));
            (void)QPixmap::fromImage(r.read());
        },
        3);
    ImprimirComparacao("visualizador (1 foto)", Ms(v), Ms(vc));
}

} // namespace

// Prepares the two databases, then times the list, the copies and the photos in that order. It
// returns 1 only when the preparation fails; a slow step or a failed copy is just printed.
int main(int argc, char **argv)
{
    // Keeps a platform chosen by the caller, so the run can also be timed on a real display. It
    // must come before QApplication, which loads the platform plugin.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString nosso = dir.filePath(QStringLiteral("nosso.ABS"));
    const QString bruto = dir.filePath(QStringLiteral("bruto.ABS"));
    Bruto b;
    if (!PrepararBancosOrcamento(nosso, bruto, b.db, PovoarOrcamentos))
        return 1;

    {
        // The block destroys the form before the copies start and well before the connection is
        // closed.
        TFormListagemOrcamento lista;
        lista.show(); // loads the status combos and the first page
        Lista(lista, b);
    }
    Copias(b);
    Fotos12MP(dir.path());
    sqlite3_close(b.db);
    // Both connections are closed before dir goes out of scope and deletes the database files.
    ConexaoBD().DesconectarBD();
    return 0;
}
