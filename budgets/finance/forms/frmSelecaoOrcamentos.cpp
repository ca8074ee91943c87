/*
 * Fills a grid with the approved budgets while the dialog is being constructed, then turns the
 * chosen row into the result fields. A double click and Enter end in the same handler, which
 * copies the cells of the selected row and accepts the dialog. Closing it any other way leaves the
 * result fields at their initial values.
 */
#include "budgets/finance/forms/frmSelecaoOrcamentos.h"

#include "budgets/finance/uSelecaoOrcamentos.h"
#include "core/dtmPrincipal.h"
#include "core/uErros.h"
#include "core/uKVHelpers.h"
#include "core/uKVMsgBox.h"
#include "core/uLog.h"
#include "platform/ImageList.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// These are grid positions, so their order must match the list passed to DefinirColunas in the
// constructor. Filling and reading back both go through them.
enum TColunaOrcamento { ColImg, ColOrcamento, ColData, ColCliente, ColValor, ColClienteID };

constexpr int ImagemOrcamento = 39; // of ImgLista16

} // namespace

TFormSelecaoOrcamentos::TFormSelecaoOrcamentos(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("FormSelecaoOrcamentos"));
    setWindowTitle(QStringLiteral("Selecione um orçamento, com dois cliques"));
    NxGridOrcamentos = new QTableWidget(this);
    NxGridOrcamentos->setObjectName(QStringLiteral("NxGridOrcamentos"));
    DefinirColunas(NxGridOrcamentos,
                   {{QStringLiteral("NxColImg"), QString(), tcImagem, 28, true, &dtmPrincipal().ImgLista16},
                    {QStringLiteral("NxColOrcamento"), QStringLiteral("  Orçamento"), tcTexto, 150},
                    {QStringLiteral("NxColData"), QStringLiteral("Data"), tcData, 90},
                    {QStringLiteral("NxColCliente"), QStringLiteral(" Cliente"), tcTexto, 0},
                    {QStringLiteral("NxColValor"), QStringLiteral("Valor  "), tcFloat, 110, true, nullptr,
                     QStringLiteral(",0.00")},
                    {QStringLiteral("NxColClienteID"), QString(), tcInteiro, 0, false}});
    NxGridOrcamentos->setAlternatingRowColors(true);
    NxGridOrcamentos->verticalHeader()->setDefaultSectionSize(24);
    // The filter sees the grid's key presses before the grid does, which is how Enter reaches the
    // selection handler.
    NxGridOrcamentos->installEventFilter(this);
    connect(NxGridOrcamentos, &QTableWidget::cellDoubleClicked, this,
            &TFormSelecaoOrcamentos::NxGridOrcamentosCellDblClick);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(NxGridOrcamentos);
    PadronizarFormulario(this);
    resize(720, 420);
    // Runs last because it needs the grid and its columns. A failed read therefore shows its
    // message before the dialog itself appears.
    FormCreate();
}

void TFormSelecaoOrcamentos::FormCreate()
{
    QVector<TOrcamentoAprovado> orcamentos;
    try {
        orcamentos = OrcamentosAprovados();
    } catch (const std::exception &e) {
        // The vector is still empty when the read throws, so the dialog carries on with a grid
        // without rows.
        MsgFalha(lcFinance(), QStringLiteral("Orçamentos"),
                 QStringLiteral("Não foi possível ler os orçamentos aprovados."), CausaErro(e));
    }
    NxGridOrcamentos->setUpdatesEnabled(false);
    NxGridOrcamentos->setRowCount(0);
    for (const TOrcamentoAprovado &o : orcamentos) {
        // The setters below write to the last row, so the new row has to be added first in each
        // pass.
        AdicionarLinha(NxGridOrcamentos);
        DefinirUltimaCelulaInteiro(NxGridOrcamentos, ColImg, ImagemOrcamento);
        DefinirUltimaCelulaTexto(NxGridOrcamentos, ColOrcamento, o.NOrcamento);
        DefinirUltimaCelulaData(NxGridOrcamentos, ColData, QDateTime(o.Data, QTime(0, 0)));
        DefinirUltimaCelulaTexto(NxGridOrcamentos, ColCliente, o.Cliente);
        DefinirUltimaCelulaFloat(NxGridOrcamentos, ColValor, o.Valor);
        DefinirUltimaCelulaInteiro(NxGridOrcamentos, ColClienteID, o.ClienteID);
    }
    NxGridOrcamentos->setUpdatesEnabled(true);
}

void TFormSelecaoOrcamentos::NxGridOrcamentosCellDblClick()
{
    // A negative row means nothing is selected: Enter on an empty grid leaves the dialog open.
    const int linha = LinhaSelecionada(NxGridOrcamentos);
    if (linha < 0)
        return;
    // The results are copied before accept(), so they are in place when the dialog reports that it
    // finished.
    ValorOrcamento = CelulaFloat(NxGridOrcamentos, ColValor, linha);
    ClienteID = CelulaInteiro(NxGridOrcamentos, ColClienteID, linha);
    NOrcamento = CelulaTexto(NxGridOrcamentos, ColOrcamento, linha);
    accept();
}

bool TFormSelecaoOrcamentos::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == NxGridOrcamentos && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        // Qt reports the main Enter key as Key_Return and the keypad one as Key_Enter. Returning
        // true keeps the key from the grid.
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            NxGridOrcamentosCellDblClick();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}
