// The product list over 100,000 products with pictures (400 picture files shared among them): a
// page of the list with its pictures, a page of a name-or-tags search, the whole search (its count
// and first page, through the trigram index), a price change of 50 checked rows, and a product
// saved (new, and renamed: the index follows both), through the list form and the entity and the
// same statements through the raw C API (the page's rows and pictures into a plain grid, the
// pictures read by QPixmap each page or kept in a cache like ours), on the same file with its
// index and triggers, in the same run. Prints each time and the ratio, and the plans
// of the search's statements; goals: a page under 20 ms, a search page and the whole search under
// 30 ms, the price change and a save under 20 ms.
#include "bench/PlanoConsultas.h"
#include "core/uConfigSys.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "db/CriarBanco.h"
#include "platform/Database.h"
#include "registries/forms/frmListagemProdutos.h"
#include "registries/uProduto.h"

#include <QApplication>
#include <QCache>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTableWidget>
#include <QTemporaryDir>
#include <cstdio>
#include <functional>
#include <sqlite3.h>

namespace {

constexpr int N = 100000;
constexpr int Imagens = 400;
constexpr int Rodadas = 7;

QString Referencia(int i)
{
    return QStringLiteral("LibImg_bench%1").arg(i % Imagens);
}

void Povoar(Database &db, const QString &pasta)
{
    QDir().mkpath(pasta);
    for (int i = 0; i < Imagens; ++i) {
        QImage img(64, 64, QImage::Format_RGB32);
        img.fill(QColor::fromHsv(i % 360, 200, 200));
        img.save(pasta + Referencia(i) + QStringLiteral(".png"), "PNG");
    }
    static const QStringList nomes {QStringLiteral("Disjuntor Tripolar"), QStringLiteral("Cabo Flexível"),
                                    QStringLiteral("Contator Tripolar"), QStringLiteral("Barramento de Cobre"),
                                    QStringLiteral("Borne Conexão")};
    Transaction tx(db);
    Statement fab(db, QStringLiteral("INSERT INTO tb_Pessoa (tipoPessoa, nome, nome_NAOACENTO) VALUES ('PJ', :N, :N)"));
    QList<qint64> fabricantes;
    for (const char *nome : {"SIEMENS", "WEG", "ABB", "SCHNEIDER"}) {
        fab.reset();
        fab.bind(QStringLiteral("N"), QString::fromLatin1(nome)).exec();
        fabricantes << db.lastInsertId();
    }
    Statement p(db,
                QStringLiteral("INSERT INTO tb_Prod_Servico (codigo, ativo, nomeItem, nomeItem_NAOACENTO, tipoItem,"
                               " valor, unidadeID, categoriaID, qtdeEstoque, fabricanteID, fornecedorID,"
                               " imgReferencia, tags) VALUES (:COD, 1, :NOME, :SEM, :TIPO, :VALOR, 1, 2, 10, :FAB,"
                               " -1, :IMG, :TAGS)"));
    for (int i = 1; i <= N; ++i) {
        const QString nome = nomes.at(i % nomes.size()) + QStringLiteral(" %1A").arg(i);
        p.reset();
        p.bind(QStringLiteral("COD"), QStringLiteral("CD-%1").arg(i))
            .bind(QStringLiteral("NOME"), nome)
            .bind(QStringLiteral("SEM"), RemoverAcentos(nome))
            .bind(QStringLiteral("TIPO"), i % 20 == 0 ? QStringLiteral("S") : QStringLiteral("P"))
            .bind(QStringLiteral("VALOR"), 10.0 + i % 97)
            .bind(QStringLiteral("FAB"), fabricantes.at(i % fabricantes.size()))
            .bind(QStringLiteral("IMG"), Referencia(i))
            .bind(QStringLiteral("TAGS"), i % 7 == 0 ? QStringLiteral("PROTECAO,QUADRO") : QStringLiteral("QUADRO"))
            .exec();
    }
    tx.commit();
}

// The raw C API doing the list's statements: every column of every row read as text; a page's
// rows go into a plain grid with their pictures, read by QPixmap once per page, or kept between
// pages in a cache of the same kind and bound as ours (by file name, size and time).
struct Bruto
{
    sqlite3 *db = nullptr;
    QString pasta;
    QTableWidget grade;
    bool guardar = false;
    QCache<QString, QPixmap> guardadas {TImagensPagina::LimitePadrao};

    QPixmap Imagem(const QString &referencia, QHash<QString, QPixmap> &pagina)
    {
        const auto achada = pagina.constFind(referencia);
        if (achada != pagina.constEnd())
            return *achada;
        const QFileInfo arquivo(pasta + referencia + QStringLiteral(".png"));
        const QString chave = arquivo.filePath() + u'|' + QString::number(arquivo.size()) + u'|'
            + QString::number(arquivo.lastModified().toMSecsSinceEpoch());
        QPixmap p;
        if (const QPixmap *g = guardar ? guardadas.object(chave) : nullptr) {
            p = *g;
        } else {
            p.load(arquivo.filePath());
            if (guardar)
                guardadas.insert(chave, new QPixmap(p), qsizetype(p.width()) * p.height() * 4);
        }
        pagina.insert(referencia, p);
        return p;
    }

    int Linhas(const QString &sql, const QList<QVariant> &valores = {}, bool imagens = false)
    {
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr);
        for (int i = 0; i < valores.size(); ++i) {
            if (valores[i].typeId() == QMetaType::QString) {
                const QByteArray t = valores[i].toString().toUtf8();
                sqlite3_bind_text(st, i + 1, t.constData(), int(t.size()), SQLITE_TRANSIENT);
            } else if (valores[i].typeId() == QMetaType::Double) {
                sqlite3_bind_double(st, i + 1, valores[i].toDouble());
            } else {
                sqlite3_bind_int64(st, i + 1, valores[i].toLongLong());
            }
        }
        int n = 0;
        QHash<QString, QPixmap> pagina;
        QString ultimo;
        if (imagens) {
            grade.setUpdatesEnabled(false);
            grade.setRowCount(0);
            grade.setColumnCount(sqlite3_column_count(st));
        }
        while (sqlite3_step(st) == SQLITE_ROW) {
            if (imagens)
                grade.insertRow(n);
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                ultimo = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(st, c)));
                if (!imagens)
                    continue;
                auto *item = new QTableWidgetItem(ultimo);
                if (c == 8)
                    item->setData(Qt::DecorationRole, Imagem(ultimo, pagina));
                grade.setItem(n, c, item);
            }
            ++n;
        }
        if (imagens)
            grade.setUpdatesEnabled(true);
        sqlite3_finalize(st);
        return n;
    }
};

qint64 Medir(const std::function<void()> &passo)
{
    qint64 melhor = -1;
    for (int r = 0; r < Rodadas; ++r) {
        QElapsedTimer t;
        t.start();
        passo();
        const qint64 ns = t.nsecsElapsed();
        if (melhor < 0 || ns < melhor)
            melhor = ns;
    }
    return melhor;
}

void Linha(const char *passo, qint64 nosso, qint64 bruto, qint64 meta)
{
    std::printf("%-38s lista %7.2f ms   C bruto %7.2f ms   razão %5.2fx   %s\n", passo, nosso / 1e6, bruto / 1e6,
                double(nosso) / double(bruto), nosso < meta ? "dentro da meta" : "ACIMA DA META");
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("produtos.db"));
    ConfigSys().DiretorioImgProdutos = dir.filePath(QStringLiteral("img/"));
    CriarBancoDados(arquivo);
    Database db;
    db.open(arquivo);
    db.registerAs(QStringLiteral("BD"));
    // No ANALYZE: a user's file never gets statistics, so the plans must not need them.
    Povoar(db, ConfigSys().DiretorioImgProdutos);

    Bruto bruto;
    bruto.pasta = ConfigSys().DiretorioImgProdutos;
    sqlite3_open_v2(arquivo.toUtf8().constData(), &bruto.db, SQLITE_OPEN_READWRITE, nullptr);

    TFormListagemProdutos lista;
    lista.Preparar();
    const QString pagina = QStringLiteral(
        "SELECT PROD.ID, PROD.codigo, UM.siglaUnidade, PROD.qtdeEstoque, PROD.nomeItem, FAB.nome, FORN.nome,"
        " PROD.valor, PROD.imgReferencia, PROD.ativo FROM tb_Prod_Servico PROD"
        " LEFT JOIN tb_Unidade_Medida UM ON UM.ID = PROD.unidadeID LEFT JOIN tb_Pessoa FAB ON FAB.ID = "
        "PROD.fabricanteID"
        " LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID WHERE +PROD.tipoItem = 'P' %1"
        " ORDER BY PROD.ID DESC LIMIT 50");
    // The rows the index gives for the phrase (?3), each checked by the LIKE (?1) as ours does.
    const QString nomeOuTag = QStringLiteral(
        "AND (PROD.ID IN (SELECT rowid FROM tb_Prod_Servico_Busca WHERE tb_Prod_Servico_Busca MATCH ?3)"
        " AND (PROD.nomeItem_NAOACENTO LIKE ?1 ESCAPE '\\' OR PROD.tags LIKE ?1 ESCAPE '\\'))");
    const QString frase = QStringLiteral("\"PROTECAO\"");

    std::printf("Listagem de produtos com %d itens e %d imagens (melhor de %d rodadas)\n", N, Imagens, Rodadas);

    lista.EdtBusca->clear();
    lista.Buscar();
    // Pages of pictures not read before, then two pages flipped with their pictures kept: each
    // side alike, with the cache emptied or kept.
    const qint64 n1 = Medir([&] {
        lista.Imagens().EsvaziarCache();
        lista.CarregarPagina(lista.PaginaAtual == 1 ? 2 : 1);
    });
    const qint64 b1 = Medir([&] { bruto.Linhas(pagina.arg(QString()), {}, true); });
    Linha("página, imagens lidas do disco", n1, b1, 20'000'000);
    bruto.guardar = true;
    const qint64 n1c = Medir([&] { lista.CarregarPagina(lista.PaginaAtual == 1 ? 2 : 1); });
    const qint64 b1c = Medir([&] { bruto.Linhas(pagina.arg(QString()), {}, true); });
    Linha("página, imagens do cache", n1c, b1c, 20'000'000);

    const qint64 n2 = Medir([&] { lista.CarregarPagina(lista.PaginaAtual == 1500 ? 1501 : 1500); });
    const qint64 b2 = Medir([&] {
        bruto.Linhas(pagina.arg(QStringLiteral("AND PROD.ID < ?2")), {QVariant(), 25001}, true);
    });
    Linha("página 1500 / seguinte (cache)", n2, b2, 20'000'000);
    // A browse over every picture: the cache stays within its bound.
    for (int p = 1; p <= 40; ++p)
        lista.CarregarPagina(p);
    std::printf("  (cache de imagens após 40 páginas: %d imagens, %.0f KiB de %.0f KiB)\n",
                lista.Imagens().ImagensCache(), lista.Imagens().CustoCache() / 1024.0,
                lista.Imagens().LimiteCache() / 1024.0);

    lista.CombTipoBusca->setCurrentIndex(bpNome);
    lista.EdtBusca->setText(QStringLiteral("PROTEÇÃO"));
    lista.Buscar();
    const qint64 n3 = Medir([&] { lista.CarregarPagina(lista.PaginaAtual == 2 ? 3 : 2); });
    const qint64 b3 = Medir([&] {
        bruto.Linhas(pagina.arg(nomeOuTag + QStringLiteral(" AND PROD.ID < ?2")),
                     {QStringLiteral("%PROTECAO%"), N - 1000, frase}, true);
    });
    Linha("página da busca nome ou tag", n3, b3, 30'000'000);
    // The whole search: the count of its rows, then its first page.
    const QString contagem = QStringLiteral(
        "SELECT COUNT(*) FROM tb_Prod_Servico PROD LEFT JOIN tb_Unidade_Medida UM ON UM.ID = PROD.unidadeID"
        " LEFT JOIN tb_Pessoa FAB ON FAB.ID = PROD.fabricanteID"
        " LEFT JOIN tb_Pessoa FORN ON FORN.ID = PROD.fornecedorID WHERE +PROD.tipoItem = 'P' %1");
    const qint64 n4 = Medir([&] { lista.Buscar(); });
    const qint64 b4 = Medir([&] {
        bruto.Linhas(contagem.arg(nomeOuTag), {QStringLiteral("%PROTECAO%"), QVariant(), frase});
        bruto.Linhas(pagina.arg(nomeOuTag), {QStringLiteral("%PROTECAO%"), QVariant(), frase}, true);
    });
    Linha("busca nome ou tag (total + página)", n4, b4, 30'000'000);
    std::printf("  (busca: %d registros, %d páginas; planos da lista:)\n", lista.TotalRegistros(), lista.QtdePaginas());
    ImprimirPlanos(db.handle(), [&] {
        lista.Buscar();
        lista.CarregarPagina(2);
    });

    lista.EdtBusca->clear();
    lista.Buscar();
    const QVector<int> ids = [&] {
        QVector<int> r;
        for (int row = 0; row < lista.NxGridListagem->rowCount(); ++row)
            r << CelulaInteiro(lista.NxGridListagem, 0, row);
        return r;
    }();
    int falha = -1;
    double preco = 1;
    const qint64 n5 = Medir([&] { TProduto::AlterarCampoProdutos(cpValor, ids, preco += 1, falha); });
    const qint64 b5 = Medir([&] {
        sqlite3_exec(bruto.db, "BEGIN", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(bruto.db, "UPDATE tb_Prod_Servico SET valor = ?1 WHERE ID = ?2", -1, &st, nullptr);
        preco += 1;
        for (int id : ids) {
            sqlite3_reset(st);
            sqlite3_bind_double(st, 1, preco);
            sqlite3_bind_int64(st, 2, id);
            sqlite3_step(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(bruto.db, "COMMIT", nullptr, nullptr, nullptr);
    });
    Linha("preço de 50 produtos (uma transação)", n5, b5, 20'000'000);

    // A product saved by the entity: every column written, the index following the new name.
    // The baseline writes the same columns in one transaction, on the same file and triggers.
    TProduto produto;
    produto.Descricao = QStringLiteral("Disjuntor Bipolar");
    produto.Tags = QStringLiteral("DISJUNTOR,BIPOLAR");
    produto.UnidadeMedidaID = 1;
    produto.CategoriaID = 2;
    const qint64 n6 = Medir([&] {
        produto.ID = 0;
        produto.Salvar();
    });
    // Saves of one product in one transaction: ?1 is the key of an update, ?2... the columns.
    const auto gravarBruto = [&](const char *sql, const QStringList &nomes, qint64 id, const char *fim = "COMMIT") {
        sqlite3_exec(bruto.db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt *st = nullptr;
        sqlite3_prepare_v2(bruto.db, sql, -1, &st, nullptr);
        for (const QString &nome : nomes) {
            const QByteArray n = nome.toUtf8();
            const QByteArray sem = RemoverAcentos(nome).toUtf8();
            sqlite3_reset(st);
            if (id > 0)
                sqlite3_bind_int64(st, 1, id);
            sqlite3_bind_text(st, 2, "CD-NOVO", -1, SQLITE_STATIC);
            sqlite3_bind_int(st, 3, 1);
            sqlite3_bind_text(st, 4, n.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 5, sem.constData(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_text(st, 6, "P", -1, SQLITE_STATIC);
            for (int c = 7; c <= 21; ++c)
                sqlite3_bind_int(st, c, c % 3);
            sqlite3_bind_text(st, 22, "", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 23, "DISJUNTOR,BIPOLAR", -1, SQLITE_STATIC);
            sqlite3_step(st);
        }
        sqlite3_finalize(st);
        sqlite3_exec(bruto.db, fim, nullptr, nullptr, nullptr);
    };
    static const char colunas[]
        = "codigo, ativo, nomeItem, nomeItem_NAOACENTO, tipoItem, valor, precoCompra, unidadeID,"
          " qtdeEstoque, qtdeMinimaAvisar, fabricanteID, fornecedorID, categoriaID, tamanhoAltura,"
          " tamanhoLargura, tamanhoProfundidade, amperagem, verificaEstoque, calcularMedidas,"
          " observacao, imgReferencia, tags";
    const QByteArray inserir = QByteArray("INSERT INTO tb_Prod_Servico (") + colunas
        + ") VALUES (?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, "
          "?23)";
    const qint64 b6 = Medir([&] { gravarBruto(inserir.constData(), {QStringLiteral("Disjuntor Bipolar")}, 0); });
    Linha("produto novo", n6, b6, 20'000'000);

    int rodada = 0;
    const qint64 n7 = Medir([&] {
        produto.Descricao = QStringLiteral("Disjuntor Bipolar %1").arg(++rodada);
        produto.Atualizar();
    });
    const QByteArray atualizar = "UPDATE tb_Prod_Servico SET (" + QByteArray(colunas)
        + ") = (?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16, ?17, ?18, ?19, ?20, ?21, ?22, ?23)"
          " WHERE ID = ?1";
    const qint64 b7 = Medir([&] {
        gravarBruto(atualizar.constData(), {QStringLiteral("Disjuntor Bipolar %1").arg(++rodada)}, produto.ID);
    });
    Linha("produto renomeado", n7, b7, 20'000'000);
    // What the index itself costs a save, apart from the disk's sync: 50 raw saves renaming the
    // product against 50 keeping its name and tags (no trigger runs), each batch rolled back.
    QStringList renomes, mesmos;
    for (int i = 0; i < 50; ++i) {
        renomes << QStringLiteral("Disjuntor Bipolar %1").arg(i);
        mesmos << QStringLiteral("Disjuntor Bipolar %1").arg(rodada); // the name the baseline left
    }
    const qint64 comIndice = Medir([&] { gravarBruto(atualizar.constData(), renomes, produto.ID, "ROLLBACK"); });
    const qint64 semIndice = Medir([&] { gravarBruto(atualizar.constData(), mesmos, produto.ID, "ROLLBACK"); });
    std::printf(
        "  (índice por produto renomeado: %.3f ms; 50 gravações %.2f ms com o índice, %.2f ms sem mudar o nome)\n",
        (comIndice - semIndice) / 50e6, comIndice / 1e6, semIndice / 1e6);

    sqlite3_close(bruto.db);
    return 0;
}
