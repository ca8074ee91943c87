#pragma once

#include <QByteArray>
#include <QDialog>
#include <QProcess>

class HtmlPanel;
class QLabel;
class QPushButton;
class QTimer;
class TSytemLog;

// Runs the DOCX generator on a job file and shows its progress lines in a log; at the end offers
// to open the document. Borderless: "Cancelar" ends the generator, "Fechar" (enabled once the run
// is over, or after a time-out) closes with OK.
class TFormConversao : public QDialog
{
    Q_OBJECT
public:
    explicit TFormConversao(QWidget *parent = nullptr);
    ~TFormConversao() override;

    QString ArquivoJSON; // the job file, removed once the run is over
    QString ArquivoDOCX; // the document the job must produce
    QString ArquivoTemplate; // the template the job names, checked before the run
    QString Gerador; // the generator program (beside ours unless told)
    int TempoLimiteMs = 10 * 60 * 1000; // "Fechar" is enabled after it, even while running

    QLabel *LblTitulo = nullptr;
    HtmlPanel *HTMLPanelLog = nullptr;
    QPushButton *BtnCancelar = nullptr;
    QPushButton *BtnFechar = nullptr;

    // "generator "job" "token"", as the generator expects it.
    QString MontarLinhaComando() const;
    bool OperacaoSucesso() const { return m_sucesso; }
    bool Terminou() const { return m_terminou; }
    static QString CaminhoGerador();

protected:
    void showEvent(QShowEvent *event) override;
    void reject() override; // Esc does not leave a run behind

private:
    void FormShow();
    void ProcessarLinha(const QString &Linha);
    void LerSaida(bool Final);
    void ConversaoTerminada();
    void Cancelar();

    QProcess *m_processo = nullptr;
    TSytemLog *m_log = nullptr;
    QTimer *m_tempo = nullptr;
    QByteArray m_resto; // a line not ended yet
    bool m_sucesso = false;
    bool m_terminou = false;
    bool m_mostrado = false;
};
