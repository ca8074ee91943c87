// tavolite-previatemplates <pasta>: renders the first page of every budget template
// (orcamento*.tvx) of the folder over an example budget, into a picture beside it named after the
// template (.png), as the template chooser shows it. The pictures are checked in with the templates.

#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRelatorioOrcamento.h"
#include "core/uConfigSys.h"
#include "platform/Report.h"
#include "platform/ReportDataset.h"

#include <QApplication>
#include <QDir>
#include <QPainter>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Resolution handed to renderPage: at 50 dots an inch an A4 page comes out about 413 by 585
// pixels.
constexpr double Dpi = 50;

// Sets just the four fields the example needs; the rest of the line keeps the defaults of its
// type.
TLinhaOrcamento Linha(const QString &tipo, const QString &descricao, int qtde, double venda)
{
    TLinhaOrcamento l;
    l.Item.Tipo = tipo;
    l.Item.Descricao = descricao;
    l.Item.Qtde = qtde;
    l.Item.ValorVenda = venda;
    return l;
}

// Every value is fixed, the date included, so a new run does not change the pictures just because
// the day changed.
TOrcamentoDocumento Exemplo()
{
    TOrcamentoDocumento d;
    TOrcamento &o = d.Orcamento;
    o.OrcamentoN = QStringLiteral("2612-48");
    o.Revisao = 1;
    o.DataOrcamento = QDate(2026, 12, 12);
    o.Projeto = QStringLiteral("Quadros da nova linha de envase");
    o.Desconto = 5;
    // The ids are bare numbers here; the wording for delivery, payment and seller is supplied by
    // main in the texts it passes along with this document.
    o.PrazoEntregaID = 1;
    o.PagamentoID = 1;
    o.VendedorRespID = 1;
    o.Transporte = QStringLiteral("Por conta do cliente");
    o.ValidadeDias = 15;
    o.IncluirObs = true;
    o.Observacao = QStringLiteral("Valores em reais, com impostos inclusos.");
    d.Linhas
        = {Linha(QStringLiteral("P"),
                 QStringLiteral("Quadro geral de baixa tensão QGBT-01, barramento 250 A, IP54, RAL 7035"), 1, 18450.00),
           Linha(QStringLiteral("P"), QStringLiteral("Quadro de comando QC-02 com CLP e IHM"), 2, 9870.00),
           Linha(QStringLiteral("A"), QStringLiteral("Disjuntor tripolar 100 A, 25 kA"), 3, 1296.00),
           Linha(QStringLiteral("S"), QStringLiteral("Montagem, testes e comissionamento"), 1, 4200.00)};
    d.Topicos = {{QStringLiteral("GARANTIA:"), QStringLiteral("12 meses")}};
    return d;
}

// Draws the example logo into the given folder and returns its full path. It draws text, so the
// application object must exist before the call.
QString Logo(const QString &pasta)
{
    QImage img(360, 160, QImage::Format_ARGB32);
    // A new QImage holds uninitialised pixels, so it is cleared before anything is painted.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4A, 0x55, 0x68));
    p.drawEllipse(QRectF(10, 20, 120, 120));
    p.setPen(QColor(0x4A, 0x55, 0x68));
    QFont f(QStringLiteral("DejaVu Sans"));
    // Sized in pixels, so the lettering does not depend on the screen's resolution.
    f.setPixelSize(44);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QPointF(150, 98), QStringLiteral("LOGO"));
    // Painting has to be finished before the image is saved.
    p.end();
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("logo.png"));
    img.save(arquivo);
    return arquivo;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt picks its platform while QApplication is constructed, so this must come first. Offscreen
    // lets the tool run without a display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Checked after QApplication is built, because it removes the options it recognises from argc
    // and argv.
    if (argc != 2) {
        std::fprintf(stderr, "uso: tavolite-previatemplates <pasta dos templates>\n");
        return 2;
    }
    const QDir pasta(QString::fromLocal8Bit(argv[1]));
    // Holds the logo and is deleted when main returns, so the file stays available for every
    // template.
    QTemporaryDir temp;

    // The three datasets are filled once and shared; they are declared outside the loop because
    // each report is given pointers to them.
    ReportDataset orcamento(QStringLiteral("FrxDBOrcamento"));
    ReportDataset itens(QStringLiteral("FrxDBOrcamentoItens"));
    ReportDataset condicoes(QStringLiteral("FrxDBOrcamentoCondComercial"));
    TTextosRelatorioOrcamento t;
    t.Cliente = QStringLiteral("Laticínios Serra Azul Ltda.");
    t.CPFCNPJ = QStringLiteral("11222333000181");
    t.Contato = QStringLiteral("Renata Oliveira");
    t.DD = QStringLiteral("35");
    t.Telefone = QStringLiteral("3421-5500");
    t.Email = QStringLiteral("compras@serraazul.com.br");
    t.PrazoEntrega = QStringLiteral("45 dias");
    t.CondicaoPagamento = QStringLiteral("30/60/90 dias");
    t.Responsavel = QStringLiteral("Paulo Mendes");
    t.Vendedor = QStringLiteral("Luciana Prado");
    PreencherRelatorioOrcamento(Exemplo(), t, QString(), orcamento, itens, condicoes);

    TConfigSys config;
    config.NomeMontadora = QStringLiteral("Sua Empresa Painéis Elétricos");
    config.Cabecalho
        = QStringLiteral("Rua Exemplo, 100 — Centro — Cidade/UF\nCNPJ 00.000.000/0001-00 • (00) 0000-0000");
    // Folder and file name are set separately, hence the closing slash here and the bare logo.png
    // below.
    config.DiretorioImgLogotipo = temp.path() + QLatin1Char('/');
    config.ImgLogo = QFileInfo(Logo(temp.path())).fileName();

    int falhas = 0;
    for (const QString &nome : pasta.entryList({QStringLiteral("orcamento*.tvx")}, QDir::Files, QDir::Name)) {
        // A new report for each template, so nothing loaded or prepared carries over to the next.
        Report r;
        for (ReportDataset *d : {&orcamento, &itens, &condicoes})
            r.addDataset(d);
        // Only the last suffix is dropped: orcamento.azul.tvx gives orcamento.azul.png.
        const QString png = pasta.filePath(QFileInfo(nome).completeBaseName() + QStringLiteral(".png"));
        bool ok = r.loadFromFile(pasta.filePath(nome));
        if (ok) {
            DefinirVariaveisRelatorioOrcamento(r, false, false, config);
            // Page 0 is the first page; it is rendered only if prepare succeeds.
            ok = r.prepare() && r.renderPage(0, Dpi).save(png);
        }
        if (!ok) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(nome), qPrintable(r.errorString()));
            ++falhas;
            // A failed template is counted and the remaining ones are still rendered; the exit
            // code is then 1.
            continue;
        }
        std::printf("%s\n", qPrintable(png));
    }
    return falhas == 0 ? 0 : 1;
}
