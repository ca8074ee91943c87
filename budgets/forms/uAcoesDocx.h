#pragma once

class QString;
class QWidget;
class TOrcamentoDocumento;

// The budget editor's DOCX commands, on the budget document.

// Writes the job of the budget and runs the generator in the conversion window.
void GerarDocxOrcamento(QWidget *Pai, const TOrcamentoDocumento &Documento);
// The template manager; OK keeps the chosen default template and the PDF option in the settings.
void OpcoesDocx(QWidget *Pai);
// Opens the template folder (made with our templates on first use) with the desktop's program.
void AbrirPastaTemplatesDocx();
// The folder or the file opened with the desktop's program; a refusal is told, naming it.
void AbrirPastaDocx(const QString &Pasta);
void AbrirArquivoDocx(const QString &Arquivo);
