#pragma once

// What a date field picks.
enum class DatePickerMode { time, date, dateAndTime, monthAndYear };
