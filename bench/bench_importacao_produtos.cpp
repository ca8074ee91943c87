// The product CSV import: files of 10,000 and 100,000 lines (200 categories, 500 manufacturers,
// 50 suppliers, all new) imported through the import form, as a user runs it, into a new
// database, against the sqlite3 command-line tool importing the same file into a bare table
// (".import"), in the same run. Each import runs in a process of its own, so its peak memory is
// its own. Goals: 10,000 lines within 5x the baseline, 100,000 lines under 10 s, and memory that
// does not grow with the number of lines. Without the sqlite3 tool the baseline is skipped.
#include "bench/Comparacao.h"
#include "core/uConexaoBD.h"
#include "db/CriarBanco.h"
#include "registries/forms/frmImportarProdutos.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

namespace {

QString EscreverCSV(const QString &arquivo, int linhas)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write("CODIGO;PRODUTO;UNIDADE;SIGLA_UNIDADE;CATEGORIA;VALOR_COMPRA;VALOR;FABRICANTE;FABRICANTE_TIPO;"
            "FORNECEDOR;FORNECEDOR_TIPO;ALTURA;LARGURA;PROFUNDIDADE;AMPERAGEM;USAR_ALTURA;TAGS\r\n");
    for (int i = 1; i <= linhas; ++i)
        f.write(QStringLiteral("CD-%1;Disjuntor Tripolar %1A \"Curva C\";Peça;PÇ;Categoria %2;1.234,50;2.469,00;"
                               "Fabricante %3;PJ;Fornecedor %4;PJ;90;54;76,5;%5;X;PROTECAO,QUADRO\r\n")
                    .arg(i)
                    .arg(i % 200)
                    .arg(i % 500)
                    .arg(i % 50)
                    .arg(i % 125)
                    .toUtf8());
    return arquivo;
}

qint64 RssKiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toLongLong();
    return 0;
}

// In the child: one import into a new database; prints "<ms> <peak growth KiB> <imported>".
int ImportarFilho(const QString &csv, const QString &banco)
{
    QString erro;
    if (!CriarBancoDados(banco, &erro)) {
        std::printf("banco não criado: %s\n", qPrintable(erro));
        return 1;
    }
    ConexaoBD().Banco = QStringLiteral("BD");
    ConexaoBD().ArquivoDados = banco;
    if (!ConexaoBD().ConectarBD()) {
        std::printf("conexão falhou\n");
        return 1;
    }
    TFormImportarProdutos form;
    form.show();
    form.EdtArquivoCSV->setText(csv);
    QApplication::processEvents();
    const qint64 antes = RssKiB();
    QElapsedTimer t;
    t.start();
    form.BtnProcessar->click();
    const double ms = t.nsecsElapsed() / 1e6;
    rusage uso {};
    getrusage(RUSAGE_SELF, &uso);
    std::printf("%.3f %lld %d\n", ms, qMax<long long>(0, uso.ru_maxrss - antes), form.UltimoResumo.Importados);
    return 0;
}

struct Medida
{
    double ms = 0;
    qint64 kib = 0;
    int importados = 0;
};

bool Nosso(const QString &csv, const QString &banco, Medida &m)
{
    QFile::remove(banco);
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--filho"), csv, banco});
    if (!p.waitForFinished(600000) || p.exitCode() != 0) {
        std::printf("importação falhou: %s\n", p.readAllStandardOutput().constData());
        return false;
    }
    const QList<QByteArray> v = p.readAllStandardOutput().trimmed().split(' ');
    if (v.size() != 3)
        return false;
    m = {v.at(0).toDouble(), v.at(1).toLongLong(), v.at(2).toInt()};
    return true;
}

// sqlite3's own CSV import into a table it makes from the header, the process start included.
double Base(const QString &sqlite3, const QString &csv, const QString &banco)
{
    QFile::remove(banco);
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(sqlite3,
            {banco, QStringLiteral("-cmd"), QStringLiteral(".mode csv"), QStringLiteral("-cmd"),
             QStringLiteral(".separator ;"), QStringLiteral(".import '%1' tb_Bruta").arg(csv)});
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return -1;
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args.at(1) == QLatin1String("--filho"))
        return ImportarFilho(args.at(2), args.at(3));

    QTemporaryDir dir;
    const QString sqlite3 = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    std::printf("Importação de produtos CSV (formulário completo) vs sqlite3 .import numa tabela simples\n");
    if (sqlite3.isEmpty())
        std::printf("  sqlite3 não encontrado (pacote Debian sqlite3): a base de comparação fica de fora\n");
    QList<Medida> medidas;
    for (const int n : {10000, 100000}) {
        const QString csv = EscreverCSV(dir.filePath(QStringLiteral("produtos%1.csv").arg(n)), n);
        const int rodadas = n <= 10000 ? 5 : 1;
        QList<double> nossos, bases;
        Medida m;
        for (int r = 0; r < rodadas; ++r) {
            if (!Nosso(csv, dir.filePath(QStringLiteral("nosso.db")), m))
                return 1;
            if (m.importados != n) {
                std::printf("importados %d de %d\n", m.importados, n);
                return 1;
            }
            nossos << m.ms;
            if (!sqlite3.isEmpty())
                bases << Base(sqlite3, csv, dir.filePath(QStringLiteral("base.db")));
        }
        medidas << m;
        const QByteArray figura = QStringLiteral("%1 linhas").arg(n).toUtf8();
        if (sqlite3.isEmpty())
            std::printf("  %-34s Tavolite %10.2f ms\n", figura.constData(), Mediana(nossos));
        else
            ImprimirComparacao(figura.constData(), Mediana(nossos), Mediana(bases));
    }
    std::printf("  memória a mais no pico: %lld KiB com 10.000 linhas, %lld KiB com 100.000 (%.2fx para 10x as "
                "linhas)\n",
                medidas.at(0).kib, medidas.at(1).kib,
                medidas.at(0).kib > 0 ? double(medidas.at(1).kib) / medidas.at(0).kib : 0.0);
    return 0;
}
