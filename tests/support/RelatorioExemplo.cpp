/*
 * Builds one fixed example budget and hands it to the report. DocumentoOrcamentoExemplo() and
 * TextosOrcamentoExemplo() make the inputs, PreencherOrcamentoExemplo() passes both to the filling
 * routine together with the three datasets of dtm, and DefinirVariaveisOrcamento() sets the
 * remaining values on the report itself, among them the path of a logo such as CriarLogoExemplo()
 * draws. Nothing depends on the clock or on chance, so the same arguments give the same budget
 * each time.
 */
#include "tests/support/RelatorioExemplo.h"

#include "budgets/uOrcamentoDocumento.h"
#include "budgets/uRelatorioOrcamento.h"
#include "core/dtmPrincipal.h"
#include "platform/Report.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>

// Paints the logo in memory and saves it as logo.png in pasta, creating the folder if needed.
// Drawing text requires a QGuiApplication to exist by then.
QString CriarLogoExemplo(const QString &pasta)
{
    QDir().mkpath(pasta);
    QImage img(480, 220, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so it is filled first; transparent leaves the paper
    // visible around the drawing.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0x1F, 0x3A, 0x5F));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(10, 30, 160, 160), 24, 24);
    p.setBrush(QColor(0xE0, 0x9B, 0x2D));
    const QPointF raio[] = {{100, 45}, {55, 120}, {92, 120}, {75, 175}, {130, 95}, {95, 95}};
    // The count must match the points in raio; drawPolygon joins the last point to the first by
    // itself.
    p.drawPolygon(raio, 6);
    p.setPen(QColor(0x1F, 0x3A, 0x5F));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(50);
    f.setBold(true);
    p.setFont(f);
    // The point is the left end of the text's baseline, not its top corner.
    p.drawText(QPointF(188, 110), QStringLiteral("CORVANE"));
    f.setPixelSize(27);
    f.setBold(false);
    p.setFont(f);
    p.drawText(QPointF(194, 152), QStringLiteral("painéis elétricos"));
    // Ends the painting before the image is saved, as the painter must no longer be active on it.
    p.end();
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("logo.png"));
    img.save(arquivo);
    return arquivo;
}

TOrcamentoDocumento DocumentoOrcamentoExemplo(int linhasExtras)
{
    TOrcamentoDocumento d;
    // A reference into d, so what is set through o is part of the returned document.
    TOrcamento &o = d.Orcamento;
    o.OrcamentoN = QStringLiteral("2412-57");
    o.Revisao = 1;
    o.DataOrcamento = QDate(2026, 12, 12);
    o.Projeto = QStringLiteral("Ampliação da subestação — Galpão 3");
    o.Desconto = 5;
    o.PrazoEntregaID = 1;
    o.PagamentoID = 1;
    o.VendedorRespID = 1;
    o.Transporte = QStringLiteral("Por conta do cliente (FOB Campinas/SP)");
    o.ValidadeDias = 15;
    o.IncluirObs = true;
    o.Observacao = QStringLiteral("Valores em reais, com impostos inclusos.\nNão inclui instalação em campo.");
    // Appends one line, numbered by its position from 1. ValorVenda takes the total of the line,
    // not the unit price: 12 pieces at 14.75 store 177.00.
    const auto linha = [&d](const QString &tipo, const QString &descricao, int qtde, double unitario) {
        TLinhaOrcamento l;
        l.Item.ID = int(d.Linhas.size()) + 1;
        l.Item.Tipo = tipo;
        l.Item.Descricao = descricao;
        l.Item.Qtde = qtde;
        l.Item.ValorVenda = qtde * unitario;
        d.Linhas.append(l);
    };
    // The five fixed lines add up to 1234.50 + 379.80 + 177.00 + 393.60 + 850.00 = 3034.90;
    // changing one changes every total that depends on it.
    linha(QStringLiteral("P"),
          QStringLiteral("Quadro de distribuição geral QDG-01, 24 circuitos, barramento trifásico 100 A, grau de "
                         "proteção IP54, pintura epóxi RAL 7032"),
          1, 1234.50);
    linha(QStringLiteral("A"), QStringLiteral("Disjuntor tripolar 63 A, curva C, 10 kA"), 2, 189.90);
    linha(QStringLiteral("A"), QStringLiteral("Disjuntor monopolar 20 A, curva C"), 12, 14.75);
    linha(QStringLiteral("A"), QStringLiteral("Dispositivo de proteção contra surtos (DPS) 275 V, 20 kA"), 4, 98.40);
    linha(QStringLiteral("S"), QStringLiteral("Montagem, fiação, identificação de circuitos e ensaios elétricos"), 1,
          850.00);
    // The remainders vary size, quantity and price from line to line without chance. For k = 5 the
    // text says 3,5 mm² and position 6, with 6 pieces at 8.25, so the line totals 49.50. The
    // combination repeats only after 4 x 7 x 11 = 308 lines.
    for (int k = 0; k < linhasExtras; ++k)
        linha(QStringLiteral("A"),
              QStringLiteral("Borne de passagem %1 mm², cinza, trilho DIN — posição %2")
                  .arg(QString::number(2.5 + k % 4).replace(QLatin1Char('.'), QLatin1Char(',')))
                  .arg(k + 1),
              1 + k % 7, 3.25 + k % 11);
    d.Topicos = {{QStringLiteral("GARANTIA:"), QStringLiteral("12 meses contra defeitos de fabricação")}};
    return d;
}

// The document holds delivery term, payment and seller only as numeric keys; the wording for them
// comes from here, so the two functions have to be changed together.
TTextosRelatorioOrcamento TextosOrcamentoExemplo()
{
    TTextosRelatorioOrcamento t;
    t.Cliente = QStringLiteral("Indústria Metalúrgica São João Ltda.");
    t.CPFCNPJ = QStringLiteral("12345678000195");
    t.Contato = QStringLiteral("José Antônio d'Ávila");
    t.DD = QStringLiteral("11");
    t.Telefone = QStringLiteral("3456-7890");
    t.Email = QStringLiteral("jose.avila@saojoao.ind.br");
    t.PrazoEntrega = QStringLiteral("30 dias úteis após aprovação do projeto");
    t.CondicaoPagamento = QStringLiteral("40% na aprovação e 60% na entrega");
    t.Responsavel = QStringLiteral("Marcos Vinícius Prado");
    t.Vendedor = QStringLiteral("Ana Paula Conceição");
    return t;
}

void PreencherOrcamentoExemplo(TdtmPrincipal &dtm, int linhasExtras)
{
    PreencherRelatorioOrcamento(DocumentoOrcamentoExemplo(linhasExtras), TextosOrcamentoExemplo(),
                                QStringLiteral("Quadro QDG-01:\n- barramento de cobre eletrolítico 3F+N+T;\n- porta "
                                               "com fecho cremona e visor em policarbonato."),
                                dtm.VTOrcamento, dtm.VTOrcamentoItens, dtm.VTOrcamentoCondComercial);
}

void DefinirVariaveisOrcamento(Report &r, const QString &logo, bool capa, const QString &carta)
{
    // Turns a text into a quoted literal by doubling its inner apostrophes: d'Ávila becomes
    // 'd''Ávila'. Without the doubling the literal would end at the first apostrophe. The
    // parameter is a copy because replace() changes it in place.
    auto citar = [](QString s) -> QString {
        return QStringLiteral("'") + s.replace(QLatin1Char('\''), QLatin1String("''")) + QStringLiteral("'");
    };
    // An empty letter still gives a complete literal, two apostrophes, and the next variable turns
    // false with it.
    r.setVariable(QStringLiteral("RTF_APRESENTACAO"), citar(carta));
    r.setVariable(QStringLiteral("INCLUIR_CARTA"), !carta.isEmpty());
    r.setVariable(QStringLiteral("INCLUIR_CAPA"), capa);
    r.setVariable(QStringLiteral("IMG_LOGO"), citar(logo));
    r.setVariable(QStringLiteral("NOME_MONTADORA"), citar(QStringLiteral("Corvane Painéis Elétricos Ltda.")));
    r.setVariable(QStringLiteral("INFO_MONTADORA"),
                  QStringLiteral("Rua das Indústrias, 1200 — Distrito Industrial — Campinas/SP — CEP 13054-000\n"
                                 "CNPJ 98.765.432/0001-10 • (19) 3232-4545 • contato@corvane.com.br"));
}
