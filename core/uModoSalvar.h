#pragma once

// What a record form is doing with its record.
enum TCVModoSalvar { mNovo, mEditar, mVisualizar };
