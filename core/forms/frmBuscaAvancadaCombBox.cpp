/*
 * Filters a list of texts as the user types and hands back the key of the row double-clicked. The
 * caller fills Itens and ItensDescricao, matched by position, before the window shows; FormShow
 * drops a leading blank entry and lists the rest. After that EdtBuscaChange rebuilds the grid from
 * an accent-free copy of the texts at every change of the search box. Each row carries its own key
 * in a hidden column, from which VSelecionado is taken.
 */
#include "core/forms/frmBuscaAvancadaCombBox.h"

#include "core/dtmPrincipal.h"
#include "core/uFuncoes.h"
#include "core/uKVHelpers.h"
#include "core/uTamanhoCampos.h"
#include "platform/ImageList.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace {
constexpr int ImagemItem = 36; // of the 24-pixel list
}

TFormBuscaAvancadaCombBox::TFormBuscaAvancadaCombBox(QWidget *parent)
    : TFormDialogoGenericoComum(parent)
{
    setObjectName(QStringLiteral("FormBuscaAvancadaCombBox"));
    LblTitulo->setText(QStringLiteral("Busca Avançada"));
    LblDescricao->setText(QStringLiteral("Digite parte do texto do item desejado"));
    HelpContext = 216;

    EdtBusca = new QLineEdit(Conteudo);
    EdtBusca->setObjectName(QStringLiteral("EdtBusca"));
    LimitarTamanho(EdtBusca, TamanhoTextoBusca);
    EdtBusca->setToolTip(QStringLiteral("O QUE DESEJA BUSCAR?"));
    EdtBusca->setPlaceholderText(QStringLiteral("O QUE DESEJA BUSCAR?"));

    NxGridItens = new QTableWidget(Conteudo);
    NxGridItens->setObjectName(QStringLiteral("NxGridItens"));
    // The columns must stay in the order of TColuna, whose values are used as column indexes.
    // NxColID is hidden and holds the key.
    DefinirColunas(NxGridItens,
                   {{QStringLiteral("NxColImg"), QString(), tcImagem, 34, true, &dtmPrincipal().ImgLista24},
                    {QStringLiteral("NxColItem"), QStringLiteral(" Item"), tcTexto, 0},
                    {QStringLiteral("NxColID"), QString(), tcTexto, 0, false}});
    NxGridItens->verticalHeader()->setDefaultSectionSize(30);

    LblTotalItens = new QLabel(Conteudo);
    LblTotalItens->setObjectName(QStringLiteral("LblTotalItens"));
    LblInfo = new QLabel(QStringLiteral("Selecione o item desejado com um duplo clique"), Conteudo);
    LblInfo->setObjectName(QStringLiteral("LblInfo"));

    auto *lay = new QGridLayout(Conteudo);
    lay->setContentsMargins(12, 10, 12, 10);
    lay->setVerticalSpacing(8);
    lay->addWidget(EdtBusca, 0, 0, 1, 2);
    lay->addWidget(NxGridItens, 1, 0, 1, 2);
    lay->addWidget(LblInfo, 2, 0);
    lay->addWidget(LblTotalItens, 2, 1, Qt::AlignRight);
    lay->setColumnStretch(0, 1);
    lay->setHorizontalSpacing(16);
    QFont negrito = LblTotalItens->font();
    negrito.setBold(true);
    LblTotalItens->setFont(negrito);

    connect(EdtBusca, &QLineEdit::textChanged, this, [this] { EdtBuscaChange(); });
    connect(NxGridItens, &QTableWidget::cellDoubleClicked, this, [this](int linha) { NxGridItensDblClick(linha); });
    // The grid is still empty, so the label starts as "Nenhum item encontrado".
    AtualizarTotal();
    resize(460, 480);
}

// Zero and one have their own wording; from two on the number is put in, as in "5 itens
// encontrados".
QString TFormBuscaAvancadaCombBox::TextoTotalItens(int quantidade)
{
    if (quantidade == 0)
        return QStringLiteral("Nenhum item encontrado");
    if (quantidade == 1)
        return QStringLiteral("1 item encotrado");
    return QStringLiteral("%1 itens encontrados").arg(quantidade);
}

void TFormBuscaAvancadaCombBox::FormShow()
{
    // The combo's blank entry is no item to search. Key and text leave together, so that every
    // text keeps its own key (a first item "TODOS" keyed -1 would shift them all otherwise).
    if (!Itens.isEmpty() && !ItensDescricao.isEmpty()
        && (Itens.constFirst() == QLatin1String("-1") || ItensDescricao.constFirst().isEmpty())) {
        // Either sign of a blank entry is enough, a key of "-1" or an empty text; with one of the
        // lists empty nothing is removed.
        Itens.removeFirst();
        ItensDescricao.removeFirst();
    }
    // Repainting is held back while the rows are added, so a long list is drawn once.
    NxGridItens->setUpdatesEnabled(false);
    NxGridItens->setRowCount(0);
    // value(i) gives an empty key when Itens is shorter than the texts, where at(i) would be out
    // of range.
    for (int i = 0; i < ItensDescricao.size(); ++i)
        AdicionarItem(ItensDescricao.at(i), Itens.value(i));
    NxGridItens->setUpdatesEnabled(true);
    AtualizarTotal();
}

void TFormBuscaAvancadaCombBox::EdtBuscaChange()
{
    // The texts without accents are made once per list, not again on every key typed.
    if (m_itensBusca != ItensDescricao) {
        m_itensBusca = ItensDescricao;
        m_itensSemAcento.clear();
        m_itensSemAcento.reserve(m_itensBusca.size());
        for (const QString &texto : std::as_const(m_itensBusca))
            m_itensSemAcento << RemoverAcentos(texto);
    }
    NxGridItens->setRowCount(0);
    // The typed text goes through the same RemoverAcentos as the items, so "São" and "Sao" find
    // the same rows.
    const QString busca = RemoverAcentos(EdtBusca->text());
    // An emptied search box shows no rows.
    if (!busca.isEmpty()) {
        // The index i is shared by the original text, its accent-free copy and the key, so a match
        // shows the text with its accents and keeps its key.
        NxGridItens->setUpdatesEnabled(false);
        for (int i = 0; i < m_itensBusca.size(); ++i)
            if (m_itensSemAcento.at(i).contains(busca))
                AdicionarItem(m_itensBusca.at(i), Itens.value(i));
        NxGridItens->setUpdatesEnabled(true);
    }
    AtualizarTotal();
}

void TFormBuscaAvancadaCombBox::NxGridItensDblClick(int linha)
{
    if (linha < 0)
        return;
    // The key comes from the row itself because filtered rows no longer match list positions: the
    // third item may stand in row 0.
    VSelecionado = CelulaTexto(NxGridItens, NxColID, linha);
    accept();
}

void TFormBuscaAvancadaCombBox::AdicionarItem(const QString &texto, const QString &chave)
{
    AdicionarLinha(NxGridItens);
    DefinirUltimaCelulaInteiro(NxGridItens, NxColImg, ImagemItem);
    DefinirUltimaCelulaTexto(NxGridItens, NxColItem, texto);
    DefinirUltimaCelulaTexto(NxGridItens, NxColID, chave);
}

void TFormBuscaAvancadaCombBox::AtualizarTotal()
{
    LblTotalItens->setText(TextoTotalItens(NxGridItens->rowCount()));
}
